#include "ui/program.h"

#include <QStyle>

#include "assets/pictures.h"
#include "engine/initialization.h"
#include "fonts/layout_fonts.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

SimulationState StartingState() {
    SimulationState state;
    InitializeSimulation(state);
    return state;
}

}  // namespace

void PrepareApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Caloriva"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.caloriva.Caloriva"));
    application.setWindowIcon(ApplicationIcon());
    // The windows were laid out in this style, the one Linux desktops give; Windows would pick
    // its own, with other sizes and colours.
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    InstallFontSubstitutions();
}

Program::Program() : Program(StartingState()) {}

Program::Program(const SimulationState& start)
    : state_(start), run_(state_), main_(state_), options_(state_), graph_(state_) {
    UseWindowRoles();
    ConnectRequests();
    ConnectDisplays();
}

void Program::ConnectRequests() {
    QObject::connect(&main_, &MainWindow::simulateRequested, &run_, &SimulationRun::Simulate);
    QObject::connect(&main_, &MainWindow::stopRequested, &run_, &SimulationRun::Stop);
    QObject::connect(&main_, &MainWindow::resetRequested, &run_, &SimulationRun::Reset);
    QObject::connect(&options_, &OptionsWindow::controlModeChosen, &run_,
                     &SimulationRun::ChangeControlMode);
    QObject::connect(&options_, &OptionsWindow::paceChosen, &run_, &SimulationRun::SetPace);
    QObject::connect(&options_, &OptionsWindow::runModeChosen, &run_, &SimulationRun::SetRunMode);
    QObject::connect(&options_, &OptionsWindow::graphsToggled, &run_,
                     &SimulationRun::SetGraphsEnabled);
    QObject::connect(&main_, &MainWindow::heaterSwitchRequested, &run_,
                     &SimulationRun::SwitchHeater);
    QObject::connect(&main_, &MainWindow::windowOpeningRequested, &run_,
                     &SimulationRun::OpenWindowFurther);
    QObject::connect(&main_, &MainWindow::setPointChosen, &run_, &SimulationRun::SetSetPoint);
    QObject::connect(&options_, &OptionsWindow::gainChosen, &run_,
                     &SimulationRun::SetProportionalGain);
    QObject::connect(&options_, &OptionsWindow::loopChosen, &run_, &SimulationRun::SetLoopClosed);
    QObject::connect(&options_, &OptionsWindow::parameterTyped, &run_,
                     &SimulationRun::EnterParameter);

    // The options window is not modal: the main window stays usable beside it.
    QObject::connect(&main_, &MainWindow::optionsRequested, &options_, [this] {
        options_.show();
        options_.raise();
    });
    // The program ends with the main window, whatever other window is still open.
    QObject::connect(&main_, &MainWindow::closing, &run_, [this] {
        run_.Stop();
        options_.hide();
        graph_.hide();
    });
}

void Program::ConnectDisplays() {
    // Slots run in the order they were connected: after a step the main window's displays come
    // first and the graph's redraw last.
    QObject::connect(&run_, &SimulationRun::stepped, &main_, &MainWindow::ShowStepResult);
    QObject::connect(&run_, &SimulationRun::stepped, &graph_, [this] { RedrawGraph(); });
    QObject::connect(&run_, &SimulationRun::started, &options_, &OptionsWindow::ShowRunStarted);
    QObject::connect(&run_, &SimulationRun::restarted, &main_, &MainWindow::ShowRestartedRun);
    QObject::connect(&run_, &SimulationRun::restarted, &options_, &OptionsWindow::ShowRestartedRun);
    QObject::connect(&run_, &SimulationRun::defaultsRestored, &options_,
                     &OptionsWindow::ShowDefaults);
    QObject::connect(&run_, &SimulationRun::controlModeChanged, &options_,
                     &OptionsWindow::ShowControlMode);
    QObject::connect(&run_, &SimulationRun::controlModeChanged, &main_,
                     &MainWindow::ShowControlMode);
    QObject::connect(&run_, &SimulationRun::stopAvailabilityChanged, &main_,
                     &MainWindow::ShowStopButton);
    QObject::connect(&run_, &SimulationRun::graphsEnabledChanged, &graph_, &QWidget::setVisible);
    QObject::connect(&run_, &SimulationRun::heaterSwitched, &main_,
                     &MainWindow::ShowHeaterSwitched);
    QObject::connect(&run_, &SimulationRun::windowPositionChanged, &main_,
                     &MainWindow::ShowWindowPosition);
    QObject::connect(&run_, &SimulationRun::setPointChanged, &main_, &MainWindow::ShowSetPoint);
    QObject::connect(&run_, &SimulationRun::proportionalGainChanged, &options_,
                     &OptionsWindow::ShowProportionalGain);
    QObject::connect(&run_, &SimulationRun::loopClosedChanged, &main_,
                     &MainWindow::ShowSetPointFigure);
    // The entered box first, then the room's temperature when it was the starting one.
    QObject::connect(&run_, &SimulationRun::parameterEntered, &options_,
                     &OptionsWindow::ShowParameterEntered);
    QObject::connect(&run_, &SimulationRun::parameterEntered, &main_,
                     &MainWindow::ShowParameterEntered);
    // A resized graph window is redrawn at once at its new size.
    QObject::connect(&graph_, &GraphWindow::resized, &graph_, [this] { RedrawGraph(); });
}

void Program::RedrawGraph() {
    if (run_.GraphsEnabled()) {
        graph_.Redraw();
    }
}

}  // namespace caloriva
