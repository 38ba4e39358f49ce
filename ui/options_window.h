// The options window: the control mode, every parameter of the room and the run, the pace and
// run mode of the simulation, and the switch that shows the graphs. The window reads the state and
// never writes it: a typed parameter, the gain, the loop, the pace, the run mode, the graphs and a
// new control mode are asked of the run, and the window shows what the run says it has done.
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "engine/parameter_entry.h"
#include "engine/simulation_state.h"
#include "ui/run_mode.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace caloriva {

class SlideSwitch;
class ValueLabel;
class VerticalSlider;

// The layout names of the value boxes, one per parameter in the order of the enumeration: the
// window names its boxes from here, and whoever drives the window finds them by it.
inline constexpr std::array<const char*, kParameters.size()> kValueBoxNames{
    "Label2", "Label4", "Label19", "Label6", "Label8", "Label10", "Label17", "Label14", "Label15"};

constexpr const char* ValueBoxName(Parameter parameter) {
    return kValueBoxNames[IndexOf(parameter)];
}

class OptionsWindow : public QWidget {
    Q_OBJECT

  public:
    // Fills the value boxes from the state, which the program has just initialised.
    explicit OptionsWindow(const SimulationState& state);

    // "Simuler" has started the run: the starting temperature's cursor is no longer a hand.
    void ShowRunStarted();
    // The run is back at its start: the starting temperature may be entered again, and its box
    // shows it.
    void ShowRestartedRun();
    // After "Reset": the room's parameters at their defaults (the perturbation and the count are
    // kept), and the hysteresis where the bimetal mode shows it.
    void ShowDefaults();
    // What the mode shows in the window's first panel: nothing in the open loop, the hysteresis in
    // the bimetal mode, the gain with its slider and "Bouclage" in the proportional mode.
    void ShowControlMode(int mode);
    // The gain in the first panel's box and in what a screen reader says of the slider.
    void ShowProportionalGain(double gain);
    // A parameter's box after an entry, taken or not: the value in force.
    void ShowParameterEntered(caloriva::Parameter parameter);

  signals:
    void controlModeChosen(int mode);
    void paceChosen(int position);
    void runModeChosen(RunMode mode);
    void graphsToggled(bool ticked);
    // "Bouclage" ticked or cleared.
    void loopChosen(bool closed);
    // The gain slider moved: the gain of its new position.
    void gainChosen(double gain);
    // An input box was answered: the number typed, or none for a text that is no number.
    void parameterTyped(caloriva::Parameter parameter, std::optional<double> typed);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    ValueLabel* AddValueBox(QWidget* parent, Parameter parameter, int left, int top, int width,
                            int height);
    ValueLabel& Box(Parameter parameter) const { return *valueBoxes_[IndexOf(parameter)]; }
    // The box of the first panel: the hysteresis in the bimetal mode, the gain in the
    // proportional one.
    ValueLabel& ModeValue() const { return Box(Parameter::Hysteresis); }
    void ShowParameterValues();
    void ShowValueInForce(Parameter parameter);
    // A value box's text and what a screen reader says of it.
    void ShowValue(ValueLabel& label, const QString& text);
    void ShowHysteresisWithUnit();
    // The starting temperature's cursor: a pointing hand while it may be entered.
    void ShowStartingTemperatureEditable();

    // Handlers.
    void EnterParameter(Parameter parameter);
    // The text the input box gave back, read as a number and sent on.
    void TakeTypedText(Parameter parameter, const QString& text);
    void PaceChanged(int position);

    const SimulationState& state_;

    // Controls, owned by the window.
    std::array<ValueLabel*, kParameters.size()> valueBoxes_{};
    QLabel* modeTitle_ = nullptr;
    VerticalSlider* gainSlider_ = nullptr;
    QCheckBox* loopBox_ = nullptr;
    QRadioButton* fixedCount_ = nullptr;
    QRadioButton* continuous_ = nullptr;
    SlideSwitch* paceSwitch_ = nullptr;
    QCheckBox* graphsBox_ = nullptr;
};

}  // namespace caloriva
