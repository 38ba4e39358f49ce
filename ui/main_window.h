// The main window, the simulator's instrument panel: it lets the user start, stop and reset the
// run, switch the heater, move the set-point and open the room's window, and shows after every step
// the time, the temperature, the heater power and the heating lamp. It reads the state and never
// writes it: what the user changes is asked of the run, and shown when the run says it is done.
// Closing it ends the program.
#pragma once

#include <QWidget>

#include "engine/parameter_entry.h"
#include "engine/simulation_state.h"

class QLabel;
class QPushButton;

namespace caloriva {

class Lamp;
class NeedleMeter;
class PictureSwitcher;
class PowerButton;
class ReadOut;
class SevenSegmentDisplay;
class ThermometerGauge;
class TrackBar;

class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows the state's values, which the program has just initialised.
    explicit MainWindow(const SimulationState& state);

    // The displays after a step: time, temperature, power, lamp and gauge.
    void ShowStepResult();
    // After the engine has put the run back to its start: closed window, time and temperature,
    // gauge, meter at the power in force, heater and lamp off, and the track bar (with the
    // set-point figure that follows it) at the set-point.
    void ShowRestartedRun();
    // The thermostat's track bar, set-point figure and "THERMOSTAT" label, shown in the regulated
    // modes only.
    void ShowControlMode(int mode);
    // The set-point figure with its "THERMOSTAT" label.
    void ShowSetPointFigure(bool shown);
    void ShowStopButton(bool shown);
    void ShowInteriorTemperature();
    // The heating lamp follows the heater switch.
    void ShowHeaterSwitched(bool on);
    void ShowWindowPosition(int position);
    void ShowSetPoint(double setPoint);
    // An entered starting temperature is the room's temperature until the run starts.
    void ShowParameterEntered(caloriva::Parameter parameter);

  signals:
    void simulateRequested();
    void stopRequested();
    void resetRequested();
    void optionsRequested();
    // "Mise en chauffe" pressed: the button shows the state asked for.
    void heaterSwitchRequested(bool on);
    // A click on the window picture: the room's window one notch further.
    void windowOpeningRequested();
    // The set-point's track bar moved.
    void setPointChosen(int degrees);
    // The window is closing, which ends the program.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    // A value label's text, its size and what a screen reader says of it.
    void ShowValue(ReadOut& label, double value);
    void ShowElapsedTime();
    void ShowGaugeReading();
    void ShowPowerPercentage();

    const SimulationState& state_;

    // Controls, owned by the window; named as the tests know them.
    ThermometerGauge* gauge_ = nullptr;
    SevenSegmentDisplay* setPointFigure_ = nullptr;
    QLabel* thermostatLabel_ = nullptr;
    Lamp* lamp_ = nullptr;
    NeedleMeter* meter_ = nullptr;
    PictureSwitcher* windowPicture_ = nullptr;
    PowerButton* powerButton_ = nullptr;
    ReadOut* timeLabel_ = nullptr;
    ReadOut* temperatureLabel_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    TrackBar* trackBar_ = nullptr;
};

}  // namespace caloriva
