// Cost of the number texts: one value written, one typed text read, and the cell texts of a
// full 1000-line point table.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/number_text.h"

namespace {

// What the program writes most: times, temperatures, powers, percentages and parameters.
constexpr std::array kTypicalValues = {0.0,  16.0,  20.5,     12.3456, 0.025,  1200.0,
                                       -5.0, 0.001, 999.6,    401.0,   3600.0, 0.00996,
                                       1e-7, 2.5e6, 18.73215, 100.0};

// What a user types into the options window.
constexpr std::array<std::string_view, 8> kTypedTexts = {"20",  "0.5",  "1e3",  "-12.75",
                                                         " 16", "3600", "1.5 ", "2.5E-3"};

void BM_RealToText(benchmark::State& bench) {
    std::size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(caloriva::RealToText(kTypicalValues[i]));
        i = (i + 1) % kTypicalValues.size();
    }
}
BENCHMARK(BM_RealToText);

void BM_TextToReal(benchmark::State& bench) {
    std::size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(caloriva::TextToReal(kTypedTexts[i]));
        i = (i + 1) % kTypedTexts.size();
    }
}
BENCHMARK(BM_TextToReal);

// Five columns of 1000 samples, shaped like a history: time, temperature, power, set-point,
// perturbation.
void BM_PointTableCellTexts(benchmark::State& bench) {
    std::array<double, 5000> values{};
    for (std::size_t line = 0; line < 1000; ++line) {
        const double t = static_cast<double>(line + 1);
        values[5 * line] = 10.0 * t;
        values[5 * line + 1] = 20.0 - 5.0 / (1.0 + 0.01 * t);
        values[5 * line + 2] = (line % 7 == 0) ? 0.0 : 1500.0 * (0.3 + 0.001 * t);
        values[5 * line + 3] = 19.5;
        values[5 * line + 4] = (line / 100) * 12.5;
    }
    for (auto _ : bench) {
        std::size_t characters = 0;
        for (const double value : values) {
            characters += caloriva::RealToText(value).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PointTableCellTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
