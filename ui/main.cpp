// Start-up of the simulator: the command line and the language, the application on its display
// with its translations, then the windows and the event loop until the main window closes.
#include <QApplication>
#include <cstdlib>
#include <memory>
#include <utility>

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
    auto application = caloriva::OpenApplication(argc, argv, commandLine.language);
    caloriva::InstallTranslators(*application, commandLine.language);
    caloriva::PrepareApplication(*application);
    auto program = std::make_unique<caloriva::Program>();
    // Made visible rather than shown: show() lets the browser take the whole page for the window.
    program->Main().setVisible(true);
#ifdef Q_OS_WASM
    // The page's event loop is the browser's: main returns, and the page keeps the program.
    caloriva::ConnectPage(std::move(application), std::move(program));
    return EXIT_SUCCESS;
#else
    return QApplication::exec();
#endif
}
