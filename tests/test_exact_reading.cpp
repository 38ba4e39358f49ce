// A typed number is its exact decimal value rounded once to the 80-bit format, then to a double.
// Checked against the exact check the fuzzer shares (numbers/oracle): the 80-bit value the reader
// rounds to must be at least as near the decimal as both its neighbours, and the even one of two
// equally near, and neither neighbour may pass that check; the typed text must then read as that
// value's double. Cases: short numbers with far exponents, long digit runs next to the halfway
// points between two doubles and between two 80-bit values, and ordinary entries.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "numbers/extended_real.h"
#include "numbers/number_text.h"
#include "numbers/oracle/nearest_extended.h"

namespace caloriva {
namespace {

using boost::multiprecision::cpp_int;

constexpr int kCases = CALORIVA_THOROUGH ? 20'000 : 1'000;

// A decimal: its digits as one whole number, and a power of ten.
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;

    std::string Text() const { return digits + "e" + std::to_string(exponent); }
};

// The 80-bit values next to a positive normal x, above and below.
ExtendedReal NextAbove(const ExtendedReal& x) {
    return x.Significand() == UINT64_MAX
               ? ExtendedReal::FromParts(false, std::uint64_t{1} << 63, x.Exponent() + 1)
               : ExtendedReal::FromParts(false, x.Significand() + 1, x.Exponent());
}

ExtendedReal NextBelow(const ExtendedReal& x) {
    return x.Significand() == std::uint64_t{1} << 63
               ? ExtendedReal::FromParts(false, UINT64_MAX, x.Exponent() - 1)
               : ExtendedReal::FromParts(false, x.Significand() - 1, x.Exponent());
}

// The exact decimal digits of significand × 2^exponent.
Decimal DigitsOf(const cpp_int& significand, std::int64_t exponent) {
    if (exponent >= 0) {
        return {cpp_int(significand << static_cast<unsigned>(exponent)).str(), 0};
    }
    const cpp_int scaled = significand * pow(cpp_int(5), static_cast<unsigned>(-exponent));
    return {scaled.str(), exponent};
}

// Checks the reading of d: that the reader rounds it to the nearest 80-bit value, and that the
// text in three spellings reads as that value's double.
void ExpectExactReading(const Decimal& d) {
    SCOPED_TRACE(d.Text().substr(0, 60));
    const ExtendedReal rounded = ExtendedFromDecimal(d.digits, d.exponent);
    ASSERT_GT(rounded, 0);
    EXPECT_TRUE(IsNearestExtended(d.digits, d.exponent, rounded))
        << "the nearest 80-bit value, a tie going to the even significand";
    // Neither neighbour passes: the check tells the nearest value apart from the ones next to it.
    EXPECT_FALSE(IsNearestExtended(d.digits, d.exponent, NextAbove(rounded)));
    EXPECT_FALSE(IsNearestExtended(d.digits, d.exponent, NextBelow(rounded)));
    const double expected = rounded.ToDouble();
    EXPECT_EQ(TextToReal(d.Text()).value, expected);
    EXPECT_EQ(TextToReal("-" + d.Text()).value, -expected);
    // The same number written with a point inside its digits.
    if (d.digits.size() > 1) {
        const std::size_t point = d.digits.size() / 2;
        const std::string pointed =
            d.digits.substr(0, point) + "." + d.digits.substr(point) + "E" +
            std::to_string(d.exponent + static_cast<std::int64_t>(d.digits.size() - point));
        EXPECT_EQ(TextToReal(pointed).value, expected);
    }
}

class Cases {
  public:
    // One to three digits, exponents over the whole range of doubles.
    Decimal Short() {
        std::string digits = std::to_string(1 + Pick(999));
        return {digits, Pick(636) - 330};
    }

    // Up to 17 digits, exponents within twenty.
    Decimal Ordinary() {
        const std::int64_t digits = 1 + Pick(17);
        std::string text = std::to_string(1 + Pick(9));
        for (std::int64_t i = 1; i < digits; ++i) {
            text += static_cast<char>('0' + Pick(10));
        }
        return {text, Pick(41) - 20 - digits};
    }

    // The halfway point between a random double and the next one up: normal or subnormal.
    Decimal DoubleMidpoint() {
        const double x = std::ldexp(1.0 + static_cast<double>(random_() >> 12) * 0x1p-52,
                                    static_cast<int>(Pick(2093)) - 1070);
        int exponent = 0;
        const double fraction = std::frexp(x, &exponent);
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        std::int64_t unit = exponent - 53;
        if (unit < -1074) {
            // A subnormal: fewer bits, the same place for the last one.
            return Near(DigitsOf(cpp_int(significand >> (-1074 - unit)) * 2 + 1, -1075));
        }
        return Near(DigitsOf(cpp_int(significand) * 2 + 1, unit - 1));
    }

    // The halfway point between two neighbours of the 80-bit format.
    Decimal ExtendedMidpoint() {
        const cpp_int significand(random_() | (std::uint64_t{1} << 63));
        return Near(DigitsOf(significand * 2 + 1, Pick(2000) - 1000 - 64));
    }

  private:
    // The point itself, or a long digit run just below or just above it.
    Decimal Near(Decimal point) {
        switch (Pick(4)) {
            case 0:
                return point;
            case 1:
                point.digits += "000000000000000000001";
                point.exponent -= 21;
                return point;
            default: {
                const std::size_t kept = std::min<std::size_t>(
                    point.digits.size(), 17 + static_cast<std::size_t>(Pick(40)));
                const std::int64_t dropped = static_cast<std::int64_t>(point.digits.size() - kept);
                Decimal cut{point.digits.substr(0, kept), point.exponent + dropped};
                if (Pick(2) == 0) {
                    cut.digits = cpp_int(cpp_int(cut.digits) + 1).str();
                }
                return cut;
            }
        }
    }

    std::int64_t Pick(std::int64_t count) {
        return static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(count));
    }

    std::mt19937_64 random_{20261217};
};

// Each kind of case, drawn at random.
struct CaseKind {
    const char* name;
    Decimal (Cases::*next)();
};

void PrintTo(const CaseKind& kind, std::ostream* os) {
    *os << kind.name;
}

class ExactReadingOf : public ::testing::TestWithParam<CaseKind> {};

TEST_P(ExactReadingOf, RandomCases) {
    Cases cases;
    for (int i = 0; i < kCases && !HasFailure(); ++i) {
        ExpectExactReading((cases.*GetParam().next)());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExactReadingOf,
    ::testing::Values(
        CaseKind{"ShortNumbersWithFarExponents", &Cases::Short},
        CaseKind{"LongDigitRunsNextToHalfwayPointsBetweenDoubles", &Cases::DoubleMidpoint},
        CaseKind{"LongDigitRunsNextToHalfwayPointsOfTheFormat", &Cases::ExtendedMidpoint},
        CaseKind{"OrdinaryEntries", &Cases::Ordinary}),
    [](const ::testing::TestParamInfo<CaseKind>& info) { return info.param.name; });

// Numbers a 19-digit reader with a rounded power of ten got one bit wrong.
TEST(ExactReading, NumbersTheOldReaderMissed) {
    for (const Decimal& number : {Decimal{"86", 215}, Decimal{"37", -300}}) {
        ExpectExactReading(number);
    }
}

// Far more digits than can matter still read exactly: the ones past the decisive count only
// tell that the value lies above the halfway point, here 2^63 + 0.5.
TEST(ExactReading, DigitsBeyondTheDecisiveCount) {
    const Decimal point = DigitsOf((cpp_int(1) << 64) + 1, -1);
    Decimal above = point;
    above.digits += std::string(20'000, '0') + "1";
    above.exponent -= 20'001;
    ExpectExactReading(above);
    EXPECT_EQ(ExtendedFromDecimal(above.digits, above.exponent),
              ExtendedReal::FromParts(false, (std::uint64_t{1} << 63) + 1, 0));
    EXPECT_EQ(ExtendedFromDecimal(point.digits, point.exponent),
              ExtendedReal::FromParts(false, 1, 63));
}

}  // namespace
}  // namespace caloriva
