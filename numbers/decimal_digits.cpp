#include "numbers/decimal_digits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace caloriva {

std::string ScientificDigits(double x, int decimals) {
    return fmt::format("{:.{}e}", x, decimals);
}

std::string ShortestText(double x) {
    if (!std::isfinite(x)) {
        return fmt::format("{}", x);
    }
    // {fmt} gives the shortest digits that read back, in a layout of its own: taken apart into
    // the digits and the power of ten of the first one, then laid out again.
    const std::string shortest = fmt::format("{}", std::fabs(x));
    const std::size_t letter = shortest.find('e');
    std::string digits;  // every digit of the mantissa, leading zeros included
    std::size_t point = std::string::npos;
    for (const char c : std::string_view(shortest).substr(0, letter)) {
        if (c == '.') {
            point = digits.size();
        } else {
            digits += c;
        }
    }
    if (point == std::string::npos) {
        point = digits.size();
    }
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    // The power of ten of the first significant digit.
    int exponent = static_cast<int>(point) - static_cast<int>(leadingZeros) - 1;
    if (letter != std::string::npos) {
        exponent += std::atoi(shortest.c_str() + letter + 1);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string sign = std::signbit(x) ? "-" : "";
    if (digits.empty()) {
        return sign + "0";
    }
    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) {
        scientific += '.' + digits.substr(1);
    }
    scientific += fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string fixed;
    const auto count = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number is written with all its digits, as printf writes it, not the shortest
        // digits padded with zeros: the two differ from 2^53 on.
        fixed = fmt::format("{:.0f}", std::fabs(x));
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace caloriva
