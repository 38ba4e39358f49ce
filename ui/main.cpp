// Start-up of the simulator: the application, then the windows, then the event loop until the
// main window closes.
#include <QApplication>

#include "ui/simulator.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    caloriva::PrepareApplication(application);
    caloriva::Simulator simulator;
    simulator.Main().show();
    return QApplication::exec();
}
