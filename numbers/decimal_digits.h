// A double's decimal digits, exactly: the one place the program turns a floating-point number
// into digits. Through {fmt}, which gives the same digits on every platform, where some standard
// libraries (the browser's among them) have no floating-point std::to_chars.
#pragma once

#include <string>

namespace caloriva {

// x in scientific notation with `decimals` digits after the point, correctly rounded, locale-free:
// [-]d.ddd…e±dd[d]. Non-finite values give "inf", "-inf" or "nan".
std::string ScientificDigits(double x, int decimals);

// The shortest text that reads back as x, laid out as std::to_chars lays it out: the fixed or the
// scientific form, whichever is shorter (the fixed one on a tie), with a two-digit exponent at
// least ("1e-05", "16.0559", "1.5e+300"). Non-finite values give "inf", "-inf" or "nan".
std::string ShortestText(double x);

}  // namespace caloriva
