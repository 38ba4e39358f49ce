// Feeds arbitrary bytes to TextToReal and checks what must hold for every text: the value is
// finite, an invalid text gives an unsigned whole number, a blank in front changes nothing and
// a blank behind makes the text invalid, and whatever RealToText writes reads back as a valid
// number within the rounding the text shows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/number_text.h"

namespace {

using caloriva::NumberOverflow;
using caloriva::TextReading;
using caloriva::TextToReal;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool SameReading(const TextReading& a, const TextReading& b) {
    return a.valid == b.valid && a.value == b.value &&
           std::signbit(a.value) == std::signbit(b.value);
}

void CheckWrittenText(double value) {
    Require(caloriva::ScientificText(value).size() == 11, "scientific text has 11 characters");
    const std::string text = caloriva::RealToText(value);
    const TextReading back = TextToReal(text);
    Require(back.valid, "RealToText reads back as a valid number");
    const double error = std::fabs(back.value - value);
    if (text.find('E') == std::string::npos) {
        Require(error <= 0.5e-4 + std::fabs(value) * 1e-15, "fixed text within its rounding");
    } else {
        Require(error <= 0.005 * std::fabs(value) * (1 + 1e-12) + 5e-324,
                "scientific text within its rounding");
    }
}

// With a blank behind, the mantissa's digits are read as one whole number, which may overflow
// where the valid text did not ("1" and 400 zeros, then "e-400").
TextReading TrailingBlankReading(const std::string& text) {
    try {
        return TextToReal(text + " ");
    } catch (const NumberOverflow&) {
        return {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextReading reading;
    try {
        reading = TextToReal(text);
    } catch (const NumberOverflow&) {
        return 0;
    }
    Require(std::isfinite(reading.value), "value is finite");
    if (!reading.valid) {
        Require(!std::signbit(reading.value), "an invalid text gives an unsigned number");
        Require(reading.value == std::trunc(reading.value), "an invalid text gives a whole number");
    }
    Require(SameReading(TextToReal(" " + text), reading), "a leading blank changes nothing");
    Require(!TrailingBlankReading(text).valid, "a trailing blank makes the text invalid");
    CheckWrittenText(reading.value);
    return 0;
}
