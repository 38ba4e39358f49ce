#include "numbers/oracle/nearest_extended.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdlib>
#include <string>

namespace caloriva {
namespace {

using boost::multiprecision::cpp_int;

// A decimal as whole × 10^exponent.
struct Decimal {
    cpp_int whole;
    std::int64_t exponent = 0;
};

// The sign of d − b × 2^e, in integers.
int CompareExactly(const Decimal& d, const cpp_int& b, std::int64_t e) {
    const cpp_int fives = pow(cpp_int(5), static_cast<unsigned>(std::llabs(d.exponent)));
    cpp_int left = d.whole;
    cpp_int right = b;
    (d.exponent >= 0 ? left : right) *= fives;
    // left × 2^exponent against right × 2^e.
    if (d.exponent >= e) {
        left <<= static_cast<unsigned>(d.exponent - e);
    } else {
        right <<= static_cast<unsigned>(e - d.exponent);
    }
    return left < right ? -1 : left > right ? 1 : 0;
}

}  // namespace

bool IsNearestExtended(std::string_view digits, std::int64_t exponent, const ExtendedReal& x) {
    if (x.IsNaN() || x.IsNegative()) {
        return false;
    }
    // Without its leading zeros, which the big integer would read as an octal prefix.
    const std::string_view significant =
        digits.substr(std::min(digits.size(), digits.find_first_not_of('0')));
    const Decimal d{significant.empty() ? cpp_int(0) : cpp_int(std::string(significant)), exponent};
    constexpr std::int64_t kLeastUnit = -16445;
    if (x.IsInfinite()) {
        // From the halfway point between the greatest value and 2^16384 on.
        return CompareExactly(d, (cpp_int(1) << 65) - 1, 16319) >= 0;
    }
    if (x.IsZero()) {
        return CompareExactly(d, 1, kLeastUnit - 1) <= 0;
    }
    // x = steps × 2^unit, the unit being the format's last place there.
    const std::int64_t unit = std::max<std::int64_t>(x.Exponent(), kLeastUnit);
    const cpp_int steps = cpp_int(x.Significand()) >> static_cast<unsigned>(unit - x.Exponent());
    const bool even = !bit_test(steps, 0);
    // Below a power of two the neighbour is half a unit away, except among the subnormals.
    const bool closerBelow = steps == cpp_int(1) << 63 && unit > kLeastUnit;
    const int above = CompareExactly(d, 2 * steps + 1, unit - 1);
    const int below = closerBelow ? CompareExactly(d, 4 * steps - 1, unit - 2)
                                  : CompareExactly(d, 2 * steps - 1, unit - 1);
    return (above < 0 || (above == 0 && even)) && (below > 0 || (below == 0 && even));
}

}  // namespace caloriva
