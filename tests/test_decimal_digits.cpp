// A double's decimal digits through {fmt}: the same texts as the standard library's exact
// conversions give where it has them, and the known texts everywhere else.
#include "numbers/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "double_bits.h"

namespace caloriva {
namespace {

// Compares the strings from ShortestText and ScientificDigits character by character, first with a
// fixed table, then with std::to_chars on up to a million generated doubles. Where the library
// lacks floating-point to_chars, the second test and its helpers are compiled out and the table
// alone checks the digits. The fixed seed makes a failing value come back on the next run.
TEST(DecimalDigits, KnownTexts) {
    struct Case {
        double value;
        const char* shortest;
        const char* scientific;  // 17 decimals
    };
    // Seventeen decimals make 18 significant digits, enough to show the stored double's rounding:
    // 16.0559 ends in 12, and -2.5e-300 starts with -2.4999.
    const Case cases[] = {
        {0.0, "0", "0.00000000000000000e+00"},
        {-0.0, "-0", "-0.00000000000000000e+00"},
        {16.0559, "16.0559", "1.60559000000000012e+01"},
        {0.1, "0.1", "1.00000000000000006e-01"},
        {1e-5, "1e-05", "1.00000000000000008e-05"},
        {1e15, "1e+15", "1.00000000000000000e+15"},
        {123456789012.0, "123456789012", "1.23456789012000000e+11"},
        {1200.0, "1200", "1.20000000000000000e+03"},
        {-2.5e-300, "-2.5e-300", "-2.49999999999999998e-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308", "1.79769313486231571e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324", "4.94065645841246544e-324"},
        {std::numeric_limits<double>::infinity(), "inf", "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.shortest);
        EXPECT_EQ(ScientificDigits(c.value, 17), c.scientific);
    }
}

#if defined(__cpp_lib_to_chars)
std::string StandardText(double x) {
    std::array<char, 64> buffer{};
    // to_chars writes no terminator, so the string is built from the range up to the returned end:
    // three characters for 0.1.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr};
}

std::string StandardScientific(double x) {
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                         std::chars_format::scientific, 17)
                               .ptr};
}

// Random bit patterns reach every exponent, subnormals included; short decimals and whole
// numbers are the values the program shows most.
TEST(DecimalDigits, AgreeWithTheStandardLibrary) {
    std::mt19937_64 random(20261217);
    int failures = 0;
    // ADD_FAILURE does not stop the test, so the count ends the run after five mismatches.
    for (int i = 0; i < 1'000'000 && failures < 5; ++i) {
        double x = caloriva::testing::DoubleOfBits(random());
        if (i % 3 == 1) {
            // At most four decimals, below 10000: a draw of 160559 gives 16.0559.
            x = static_cast<double>(random() % 100'000'000) / 10'000;
        } else if (i % 3 == 2) {
            // Scaling by a power of two keeps the whole number exact: at i = 5, a draw of 3
            // becomes 96.
            x = std::ldexp(static_cast<double>(random() % 1'000'000), static_cast<int>(i % 70));
        }
        // Only raw bit patterns can be NaN; infinities are still compared.
        if (std::isnan(x)) {
            continue;
        }
        if (ShortestText(x) != StandardText(x) ||
            ScientificDigits(x, 17) != StandardScientific(x)) {
            ADD_FAILURE() << StandardText(x) << " gives " << ShortestText(x) << " and "
                          << ScientificDigits(x, 17);
            ++failures;
        }
    }
}
#endif

}  // namespace
}  // namespace caloriva
