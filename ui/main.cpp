// Start-up of the simulator: the command line and the language, the application on its display
// with its translations, then the windows and the event loop until the main window closes.
#include <QApplication>

#include "ui/program.h"
#include "ui/start_up.h"

#ifdef Q_OS_WASM
#include "ui/browser_page.h"
#endif

int main(int argc, char* argv[]) {
    const caloriva::CommandLine commandLine = caloriva::AnswerCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    const auto application = caloriva::OpenApplication(argc, argv, commandLine.language);
    caloriva::InstallTranslators(*application, commandLine.language);
    caloriva::PrepareApplication(*application);
    caloriva::Program program;
#ifdef Q_OS_WASM
    // In the browser exec() hands the page back at once and the program lives on in this frame,
    // which never returns: when the main window closes, the page ends it in the windows' place.
    application->setQuitOnLastWindowClosed(false);
    QObject::connect(&program.Main(), &caloriva::MainWindow::closing,
                     &caloriva::TellPageTheProgramEnded);
#endif
    // Made visible rather than shown: show() lets the browser take the whole page for the window.
    program.Main().setVisible(true);
    return QApplication::exec();
}
