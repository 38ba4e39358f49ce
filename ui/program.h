// The program: the one simulation state and the three windows, created in the order each needs
// the one before it (the main window initialises the state, the options window shows it, the graph
// window draws it).
#pragma once

#include <QApplication>

#include "engine/simulation_state.h"
#include "ui/graph_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"

namespace caloriva {

// What the application needs before any window exists: its title, its icon and the font names
// the windows use.
void PrepareApplication(QApplication& application);

class Program {
  public:
    // All three windows start hidden; showing the main window starts the program.
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    SimulationState& State() { return state_; }
    MainWindow& Main() { return main_; }
    OptionsWindow& Options() { return options_; }
    GraphWindow& Graph() { return graph_; }

  private:
    SimulationState state_;
    MainWindow main_;
    OptionsWindow options_;
    GraphWindow graph_;
};

}  // namespace caloriva
