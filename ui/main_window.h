// The main window, the simulator's instrument panel: it owns the pace of the simulation (a timer
// making one step per tick, or one step per "Simuler" at the manual pace), lets the user switch
// the heater, move the set-point and open the room's window, and shows after every step the time,
// the temperature, the heater power and the heating lamp. Closing it ends the program.
#pragma once

#include <QWidget>

#include "charting/axes.h"
#include "engine/simulation_state.h"

class QLabel;
class QPushButton;
class QTimer;

namespace caloriva {

class GraphWindow;
class HoverButton;
class Lamp;
class NeedleMeter;
class OptionsWindow;
class PictureSwitcher;
class PowerButton;
class SevenSegmentDisplay;
class ThermometerGauge;
class TrackBar;

class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // Starts the simulation from its start-up values and shows them.
    explicit MainWindow(SimulationState& state);

    // The two other windows, created after this one; every handler relies on them.
    void ConnectWindows(OptionsWindow& options, GraphWindow& graph);

    // What the options window drives here.
    void EnableTimer();
    void DisableTimer();
    void SetTimerInterval(int milliseconds);
    void SetStopButtonVisible(bool visible);
    void SetTrackBarVisible(bool visible);
    // The set-point figure with its "THERMOSTAT" label.
    void SetSetPointFigureVisible(bool visible);
    // Moves the track bar, whose change then sets the set-point and its figure.
    void SetTrackBarPosition(int position);
    void SetSetPointFigure(int value);
    void ShowInteriorTemperature();
    // After the engine has put the run back to its start: closed window, time and temperature,
    // gauge, meter at the power in force, heater and lamp off, timer stopped.
    void ShowRestartedRun();

    // The displays after a step, ending with the graph's redraw when graphs are enabled.
    void ShowStepResult();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void PerformStep();
    void RedrawGraph();
    // A value label's text, its size and what a screen reader says of it.
    void ShowValue(QLabel& label, double value);
    void ShowElapsedTime();
    void ShowGaugeReading();
    void ShowPowerPercentage();

    // Handlers.
    void TimerTick();
    void SimulateClicked();
    void StopClicked();
    void PowerButtonClicked();
    void WindowPictureClicked();
    void TrackBarChanged(int position);
    void ResetClicked();
    void OptionsClicked();

    SimulationState& state_;
    // The one axis style of every graph the program draws.
    AxisStyle axisStyle_;
    OptionsWindow* options_ = nullptr;
    GraphWindow* graph_ = nullptr;

    // Controls, owned by the window; named as the tests and the other windows know them.
    QTimer* timer_ = nullptr;
    ThermometerGauge* gauge_ = nullptr;
    SevenSegmentDisplay* setPointFigure_ = nullptr;
    QLabel* thermostatLabel_ = nullptr;
    Lamp* lamp_ = nullptr;
    NeedleMeter* meter_ = nullptr;
    PictureSwitcher* windowPicture_ = nullptr;
    PowerButton* powerButton_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    TrackBar* trackBar_ = nullptr;
};

}  // namespace caloriva
