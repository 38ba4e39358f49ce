// Start-up of the simulator.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "Caloriva",
                             "The simulator's windows are not built yet: the engine, the number "
                             "texts and the instrument kit are.");
    return 0;
}
