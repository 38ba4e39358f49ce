#include "ui/program.h"

#include "assets/pictures.h"
#include "charting/canvas.h"

namespace caloriva {

void PrepareApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Caloriva"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.caloriva.Caloriva"));
    application.setWindowIcon(ApplicationIcon());
    InstallFontSubstitutions();
}

Program::Program() : main_(state_), options_(state_), graph_(state_) {
    main_.ConnectWindows(options_, graph_);
    options_.ConnectWindows(main_, graph_);
}

}  // namespace caloriva
