// The fixture of the window tests: a fresh program per test, its main window shown as at start-up.
// The user's actions on it are in user_actions.h.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/user_actions.h"
#include "ui/program.h"

namespace caloriva::testing {

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        PrepareApplication(*qApp);
        program_.Main().show();
    }

    SimulationState& State() { return program_.State(); }
    SimulationRun& Run() { return program_.Run(); }
    MainWindow& Main() { return program_.Main(); }
    OptionsWindow& Options() { return program_.Options(); }
    GraphWindow& Graph() { return program_.Graph(); }

    Program program_;
};

}  // namespace caloriva::testing
