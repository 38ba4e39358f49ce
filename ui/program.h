// The program: the one simulation state, the run that steps it and alone writes it, and the three
// windows, each built on the state (read-only) the program has initialised first. The program ties
// them together: what the user asks for in a window goes to the run, and what the run did goes to
// the windows.
#pragma once

#include <QApplication>

#include "engine/simulation_state.h"
#include "ui/graph_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/simulation_run.h"

namespace caloriva {

// What the application needs before any window exists: its title, its icon and the font names
// the windows use.
void PrepareApplication(QApplication& application);

class Program {
  public:
    // All three windows start hidden; showing the main window starts the program.
    Program();
    // The same, with the room and the run starting from `start` rather than from the program's
    // starting values: a measurement's history longer than the options let a user make it.
    explicit Program(const SimulationState& start);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The state is read here; only the run writes it.
    const SimulationState& State() const { return state_; }
    SimulationRun& Run() { return run_; }
    MainWindow& Main() { return main_; }
    OptionsWindow& Options() { return options_; }
    GraphWindow& Graph() { return graph_; }

  private:
    void ConnectRequests();
    void ConnectDisplays();
    // The graph of the history at the graph window's size, when graphs are enabled.
    void RedrawGraph();

    SimulationState state_;
    SimulationRun run_;
    MainWindow main_;
    OptionsWindow options_;
    GraphWindow graph_;
};

}  // namespace caloriva
