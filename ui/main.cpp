// Start-up of the simulator: the command line, the application on its display, then the windows
// and the event loop until the main window closes.
#include <QApplication>

#include "ui/program.h"
#include "ui/start_up.h"

int main(int argc, char* argv[]) {
    if (const auto status = caloriva::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    const auto application = caloriva::OpenApplication(argc, argv);
    caloriva::PrepareApplication(*application);
    caloriva::Program program;
    program.Main().show();
    return QApplication::exec();
}
