// What the process has used so far, as the system keeps it: how long it has existed, read from
// the system's record of its start, so that a launch measurement includes the loading and the
// static set-up that precede main(); its processor time; its resident memory, now and at its peak.
#pragma once

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace caloriva::bench {

#ifdef _WIN32

namespace windows {
// A FILETIME counts 100 ns.
inline double Microseconds(const FILETIME& time) {
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime) /
           10.0;
}
inline PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}
}  // namespace windows

inline std::optional<double> MillisecondsSinceProcessStart() {
    FILETIME created{}, exited{}, kernel{}, user{}, now{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return std::nullopt;
    }
    GetSystemTimePreciseAsFileTime(&now);
    return (windows::Microseconds(now) - windows::Microseconds(created)) / 1e3;
}

inline double ProcessorMicroseconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return windows::Microseconds(kernel) + windows::Microseconds(user);
}

inline double ResidentMegabytes() {
    return static_cast<double>(windows::Memory().WorkingSetSize) / (1024.0 * 1024.0);
}

inline double PeakResidentMegabytes() {
    return static_cast<double>(windows::Memory().PeakWorkingSetSize) / (1024.0 * 1024.0);
}

#else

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

// User plus system time of the whole process so far, in microseconds.
inline double ProcessorMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_usec);
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Resident memory now, from the kernel's page counts.
inline double ResidentMegabytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    long resident = 0;
    if (statm == nullptr) {
        return 0;
    }
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
                      (1024.0 * 1024.0)
                : 0;
}

inline double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

#endif

}  // namespace caloriva::bench
