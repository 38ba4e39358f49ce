// The fixture of the window tests: a fresh program per test, its main window shown as at start-up,
// and the user at it (user_actions.h), through whom the tests act and look.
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

    Program program_;
    User user_{program_};
};

}  // namespace caloriva::testing
