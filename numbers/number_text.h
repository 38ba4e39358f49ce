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

// Reads a typed number: blanks (spaces only), a sign, digits with an optional point and an
// optional exponent, and nothing after. The exact decimal value is rounded once to the 80-bit
// extended format, then to a double; one too small for a double becomes 0 or a denormal. Any byte
// string is accepted (NULs and 8-bit bytes are simply offending characters). Throws NumberOverflow
// when the magnitude is beyond a double, and also when the digits of an invalid text, read as one
// whole number, are: the result is never infinite.
TextReading TextToReal(std::string_view text);

// The one text form of a number shown anywhere in the program: four decimals without trailing
// zeros, or three significant digits in compact scientific notation when the four-decimal
// rounding is outside [0.01, 400] in magnitude.
// Zero and negative zero both give "0". Non-finite values give "NAN", "INF" or "-INF".
std::string RealToText(double x);

// Shortens an 11-character scientific text: trailing mantissa zeros, a plus sign and leading
// exponent zeros go, and a zero exponent disappears with its letter. A text of another length
// is returned unchanged.
std::string CompactExponentText(std::string_view scientific);

// The two intermediate layouts RealToText chooses between: four decimals right-aligned in 11
// characters, and " d.ddE+dddd" scientific notation in exactly 11 characters. Both take their
// digits from the 18-significant-digit expansion of x, rounded again with a half away from zero.
// The fixed text has a minus sign for any x < 0, so not for negative zero; the scientific text
// has one whenever the sign bit is set. Non-finite values give the same words as RealToText.
std::string FixedText(double x);
std::string ScientificText(double x);

}  // namespace caloriva
