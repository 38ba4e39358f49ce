// Conversions between reals and the short texts shown and typed everywhere in the program:
// value labels, axis graduations and the exported point table. No state, no toolkit.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace caloriva {

// Raised when a typed number lies beyond the range of a double; nothing is stored then.
class NumberOverflow : public std::overflow_error {
  public:
    using std::overflow_error::overflow_error;
};

// What TextToReal read: the value (for an invalid text, the digits met before the first
// offending character as one whole number) and whether the whole text was a valid number.
struct TextReading {
    double value = 0;
    bool valid = false;
};

// Reads a typed number; throws NumberOverflow for a magnitude beyond a double.
TextReading TextToReal(std::string_view text);

// The one text form of a number shown anywhere in the program.
std::string RealToText(double x);

// Shortens an 11-character scientific text: trailing mantissa zeros, a plus sign and leading
// exponent zeros go, and a zero exponent disappears with its letter.
std::string CompactExponentText(std::string_view scientific);

// The two intermediate layouts RealToText chooses between: four decimals right-aligned in 11
// characters, and " d.ddE+dddd" scientific notation in exactly 11 characters.
std::string FixedText(double x);
std::string ScientificText(double x);

}  // namespace caloriva
