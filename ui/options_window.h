// The options window: the control mode, every parameter of the room and the run, the pace and
// run mode of the simulation, and the switch that shows the graphs. It owns no data: the
// parameters live in the simulation state, and its pace switch, run mode and "GRAPHIQUES" box are
// settings the main window reads at every step.
#pragma once

#include <QWidget>

#include "engine/simulation_state.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace caloriva {

class GraphWindow;
class MainWindow;
class SlideSwitch;
class ValueLabel;
class VerticalSlider;
struct ParameterEntry;

class OptionsWindow : public QWidget {
    Q_OBJECT

  public:
    // Fills the value labels from the state, which the main window has just initialised.
    explicit OptionsWindow(SimulationState& state);

    void ConnectWindows(MainWindow& main, GraphWindow& graph);

    // The settings the main window reads.
    int PacePosition() const;
    bool FixedCountSelected() const;
    bool GraphsEnabled() const;

    // The starting temperature's cursor: a pointing hand while it may be entered.
    void ShowStartTemperatureEditable(bool editable);
    // The labels that the main window's "Reset" changes, with the starting temperature editable.
    void ShowResetValues();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    ValueLabel* AddValueLabel(QWidget* parent, const char* name, int left, int top, int width,
                              int height);
    void ShowParameterValues();
    void ShowEntryValue(const ParameterEntry& entry);
    // A value box's text and what a screen reader says of it.
    void ShowValue(ValueLabel& label, const QString& text);
    void ShowHysteresisWithUnit();

    // Handlers.
    void ModeChanged(int mode);
    void EnterParameter(const ParameterEntry& entry);
    void GainChanged(int position);
    void PaceChanged(int position);
    void RunModeChanged();
    void GraphsToggled(bool ticked);
    void LoopToggled(bool ticked);

    SimulationState& state_;
    MainWindow* main_ = nullptr;
    GraphWindow* graph_ = nullptr;

    // Controls, owned by the window.
    QLabel* modeTitle_ = nullptr;
    ValueLabel* modeValue_ = nullptr;
    VerticalSlider* gainSlider_ = nullptr;
    QCheckBox* loopBox_ = nullptr;
    ValueLabel* startTemperature_ = nullptr;
    QRadioButton* fixedCount_ = nullptr;
    QRadioButton* continuous_ = nullptr;
    SlideSwitch* paceSwitch_ = nullptr;
    QCheckBox* graphsBox_ = nullptr;
};

}  // namespace caloriva
