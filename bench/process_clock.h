// How long the process has existed, read from the kernel's record of its start, so that a launch
// measurement includes the loading and the static set-up that precede main().
#pragma once

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace caloriva::bench {

// Milliseconds since the process started, to the kernel's clock tick (10 ms on most systems);
// nullopt where /proc is not readable.
inline std::optional<double> MillisecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: the fields are counted after its end.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // The start time is field 22 of the line; the name is field 2.
    for (int index = 3; index <= 22; ++index) {
        if (!(fields >> field)) {
            return std::nullopt;
        }
    }
    const double startTicks = std::stod(field);
    timespec now{};
    // The kernel counts the start time since boot, suspended time included.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return std::nullopt;
    }
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace caloriva::bench
