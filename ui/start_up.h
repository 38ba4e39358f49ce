// What happens before any window: the command line's --help and --version, answered on the
// terminal, and the connection to the display, which fails with one clear line rather than the
// toolkit's abort when no display can be reached.
#pragma once

#include <QApplication>
#include <memory>
#include <optional>

namespace caloriva {

// Answers --help or --version on the terminal and gives the exit status; gives nothing when the
// simulator is to start. Other options are left to the toolkit (-platform, -style, …).
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// The application connected to its display, or null after one line on the standard error saying
// that no display could be reached.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

}  // namespace caloriva
