// Start-up of the simulator.
#include <QApplication>
#include <QMessageBox>

#include "assets/pictures.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(caloriva::ApplicationIcon());
    QMessageBox::information(nullptr, QStringLiteral("Caloriva"),
                             QStringLiteral("The simulator's windows are not built yet: the "
                                            "engine, the number texts, the graph drawing and the "
                                            "instrument kit are."));
    return 0;
}
