// Number texts: the fixed and scientific layouts, their two-step rounding, the compact form,
// reading typed numbers (valid or not) and the limits of a double.
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "case_name.h"
#include "double_bits.h"

namespace caloriva {
namespace {

// The ends of the range of a double, shared by the writing, reading and round-trip tests.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();

// ---- RealToText and its two layouts ------------------------------------------------------

struct WritingCase {
    // A row holds the number, its text in each layout and the text finally chosen. Both layouts
    // are normally 11 characters wide: fixed has four decimals, right-aligned; scientific has a
    // place for the sign, three digits and a four-digit exponent.
    const char* name;
    double x;
    std::string fixed;
    std::string scientific;  // empty where only the fixed text decides
    std::string result;
};

// GoogleTest prints a parameter through this operator, so a failing row is reported by its name.
std::ostream& operator<<(std::ostream& os, const WritingCase& c) {
    return os << c.name;
}

class RealToTextTest : public ::testing::TestWithParam<WritingCase> {};

TEST_P(RealToTextTest, BuildsBothLayoutsAndChoosesOne) {
    const WritingCase& c = GetParam();
    // The layouts are checked before the choice between them, and with EXPECT, so a wrong result
    // can be traced to the layout or to the choosing.
    EXPECT_EQ(FixedText(c.x), c.fixed);
    // An empty text means the row does not state the scientific layout; it does not mean that the
    // layout is expected to be empty.
    if (!c.scientific.empty()) {
        EXPECT_EQ(ScientificText(c.x), c.scientific);
    }
    EXPECT_EQ(RealToText(c.x), c.result);
}

// Magnitudes from 0.01 to 400 are shown fixed, others scientific, judged after rounding to four
// decimals: 0.00996 becomes 0.0100 and stays fixed, 0.0099 does not. Fixed texts lose blanks and
// trailing zeros, and a positive one its zero before the point: 0.025 gives ".025", but -0.5 keeps
// "-0.5". 999.6 to three digits is 10.0E2, so the carry goes into the exponent: " 1E3".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RealToTextTest,
    ::testing::Values(
        WritingCase{"Zero", 0, "     0.0000", " 0.00E+0000", "0"},
        WritingCase{"Integer", 16, "    16.0000", "", "16"},
        WritingCase{"BelowOneLosesLeadingZero", 0.1, "     0.1000", "", ".1"},
        WritingCase{"ThreeDecimals", 0.025, "     0.0250", "", ".025"},
        WritingCase{"AboveFourHundred", 1200, "  1200.0000", " 1.20E+0003", " 1.2E3"},
        WritingCase{"AboveFourHundredHalf", 2500, "  2500.0000", " 2.50E+0003", " 2.5E3"},
        WritingCase{"NegativeInteger", -5, "    -5.0000", "-5.00E+0000", "-5"},
        WritingCase{"ThreeSignificantDigits", 1234.5678, "  1234.5678", " 1.23E+0003", " 1.23E3"},
        WritingCase{"BelowOneHundredth", 0.001, "     0.0010", " 1.00E-0003", " 1E-3"},
        WritingCase{"FourHundredIsFixed", 400, "   400.0000", "", "400"},
        WritingCase{"FourHundredAndOne", 401, "   401.0000", " 4.01E+0002", " 4.01E2"},
        WritingCase{"NineHundred", 900, "   900.0000", " 9.00E+0002", " 9E2"},
        WritingCase{"CarryIntoExponent", 999.6, "   999.6000", " 1.00E+0003", " 1E3"},
        WritingCase{"OneHundredthIsFixed", 0.01, "     0.0100", "", ".01"},
        WritingCase{"RoundsUpToOneHundredth", 0.00996, "     0.0100", "", ".01"},
        WritingCase{"JustBelowOneHundredth", 0.0099, "     0.0099", " 9.90E-0003", " 9.9E-3"},
        WritingCase{"FourDecimals", 12.3456, "    12.3456", "", "12.3456"},
        WritingCase{"ZeroInsideDecimals", 16.0003, "    16.0003", "", "16.0003"},
        WritingCase{"OneDecimal", 20.5, "    20.5000", "", "20.5"},
        WritingCase{"NegativeBelowOneKeepsZero", -0.5, "    -0.5000", "", "-0.5"},
        WritingCase{"NegativeTiny", -0.001, "    -0.0010", "-1.00E-0003", "-1E-3"},
        WritingCase{"NegativeLarge", -1200, " -1200.0000", "-1.20E+0003", "-1.2E3"},
        WritingCase{"WiderThanField", 1000000, "1000000.0000", " 1.00E+0006", " 1E6"},
        WritingCase{"RoundsToZero", 0.00001, "     0.0000", " 1.00E-0005", " 1E-5"}),
    caloriva::testing::CaseName());

// Numbers are rounded to 18 digits first and then to the shown ones, with halves away from zero:
// 1225 gives 1.23 where rounding to even would give 1.22. The limit of 400 is also judged after
// rounding: 400.00005000001 becomes 400.0001 and turns scientific. The largest double shows its 18
// digits followed by 291 zeros. Negative zero loses its sign in the fixed text, but -0.00001 keeps
// it. NaN and the infinities have fixed words.
INSTANTIATE_TEST_SUITE_P(
    Edges, RealToTextTest,
    ::testing::Values(
        WritingCase{"NegativeZero", -0.0, "     0.0000", "-0.00E+0000", "0"},
        // The double lies just below the half, and so do its 18 digits.
        WritingCase{"JustBelowHalf", 2.00005, "     2.0000", " 2.00E+0000", "2"},
        // The double lies below 0.02495, but its 18 digits are exactly the half, which goes up.
        WritingCase{"EighteenDigitHalfInFixed", 0.02495, "     0.0250", " 2.50E-0002", ".025"},
        WritingCase{"EighteenDigitHalfInScientific", 1.115e-5, "     0.0000", " 1.12E-0005",
                    " 1.12E-5"},
        WritingCase{"HalfAwayFromZero", 1225, "  1225.0000", " 1.23E+0003", " 1.23E3"},
        WritingCase{"HalfAwayFromZeroOdd", 1235, "  1235.0000", " 1.24E+0003", " 1.24E3"},
        WritingCase{"NegativeHalfAwayFromZero", -1225, " -1225.0000", "-1.23E+0003", "-1.23E3"},
        WritingCase{"CarryIntoIntegerPart", 9.99996, "    10.0000", " 1.00E+0001", "10"},
        WritingCase{"CarryToOne", 0.99996, "     1.0000", " 1.00E+0000", "1"},
        WritingCase{"JustAboveFourHundred", 400.0001, "   400.0001", " 4.00E+0002", " 4E2"},
        WritingCase{"HalfUpPastFourHundred", 400.00005000001, "   400.0001", " 4.00E+0002", " 4E2"},
        WritingCase{"HalfUpToOneHundredth", 0.00995, "     0.0100", " 9.95E-0003", ".01"},
        // Whole numbers below 10^17 are expanded digit by digit, the others by the library.
        WritingCase{"LargestWholeBelowTenToTheSeventeen", 99999999999999984.0,
                    "99999999999999984.0000", " 1.00E+0017", " 1E17"},
        WritingCase{"NegativeWholeOfFifteenDigits", -123456789012345.0, "-123456789012345.0000",
                    "-1.23E+0014", "-1.23E14"},
        WritingCase{"NegativeFourHundred", -400, "  -400.0000", "-4.00E+0002", "-400"},
        WritingCase{"NegativeJustAboveFourHundred", -400.0001, "  -400.0001", "-4.00E+0002",
                    "-4E2"},
        WritingCase{"ZerosInsideIntegerStay", 100, "   100.0000", " 1.00E+0002", "100"},
        WritingCase{"HalfBelowOne", 0.5, "     0.5000", " 5.00E-0001", ".5"},
        WritingCase{"NegativeRoundsToZero", -0.00001, "    -0.0000", "-1.00E-0005", "-1E-5"},
        WritingCase{"SecondDigitZero", 10.5e3, " 10500.0000", " 1.05E+0004", " 1.05E4"},
        WritingCase{"LargestDouble", kMax, "179769313486231571" + std::string(291, '0') + ".0000",
                    " 1.80E+0308", " 1.8E308"},
        WritingCase{"SmallestDenormal", kMinDenormal, "     0.0000", " 4.94E-0324", " 4.94E-324"},
        WritingCase{"NaN", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN", "NAN"},
        WritingCase{"Infinity", std::numeric_limits<double>::infinity(), "INF", "INF", "INF"},
        WritingCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF", "-INF",
                    "-INF"}),
    caloriva::testing::CaseName());

// ---- TextToReal ------------------------------------------------------------------------------

struct ReadingCase {
    // A typed text with the value and validity it must give. An invalid text has a defined value
    // too, so value is checked in every row.
    const char* name;
    std::string text;
    double value;
    bool valid;
};

std::ostream& operator<<(std::ostream& os, const ReadingCase& c) {
    return os << c.name;
}

class TextToRealTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(TextToRealTest, ReadsValueAndValidity) {
    const ReadingCase& c = GetParam();
    // The text is passed as a std::string with its length, so a NUL character inside it is read
    // like any other character.
    const TextReading reading = TextToReal(c.text);
    EXPECT_EQ(reading.value, c.value);
    // 0.0 and -0.0 compare equal, so the sign needs its own check; without it "-0" could lose its
    // sign unnoticed.
    EXPECT_EQ(std::signbit(reading.value), std::signbit(c.value));
    EXPECT_EQ(reading.valid, c.valid);
}

// An invalid text gives the digits read so far as a whole number, without sign, point or exponent:
// "-3x" gives 3, "1.5 " gives 15 and "1.5e2x" also 15. A blank may lead but not follow. "." and
// "e5" have no digits before the exponent yet are valid zeros. 2.5e-324 is just above half the
// smallest denormal and rounds up to it; 2.4e-324 is below half and gives 0. The split literals
// keep the 5 out of the escape before it.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, TextToRealTest,
    ::testing::Values(
        ReadingCase{"Decimal", "0.5", 0.5, true}, ReadingCase{"NoIntegerDigits", ".5", 0.5, true},
        ReadingCase{"NoDecimalDigits", "5.", 5, true}, ReadingCase{"Exponent", "1e3", 1000, true},
        ReadingCase{"NegativeExponent", "1E-3", 0.001, true},
        ReadingCase{"PlusSign", "+7", 7, true}, ReadingCase{"MinusSign", "-0.5", -0.5, true},
        ReadingCase{"LeadingBlank", " 16", 16, true}, ReadingCase{"Empty", "", 0, false},
        ReadingCase{"BlankAlone", " ", 0, false}, ReadingCase{"SignAlone", "-", 0, false},
        ReadingCase{"CommaStops", "12,5", 12, false},
        ReadingCase{"CommaAfterZero", "0,5", 0, false},
        ReadingCase{"TrailingBlank", "16 ", 16, false},
        ReadingCase{"TrailingBlankJoinsDecimals", "1.5 ", 15, false},
        ReadingCase{"InvalidDropsSign", "-3x", 3, false}, ReadingCase{"Letters", "abc", 0, false},
        ReadingCase{"ExponentWithoutDigits", "2e", 2, false},
        ReadingCase{"InvalidDropsExponent", "1.5e2x", 15, false},
        ReadingCase{"ExponentWithSignOnly", "1e+", 1, false},
        ReadingCase{"TrailingBlankAfterExponent", "1e3 ", 1, false},
        ReadingCase{"BlankAfterSign", "- 5", 0, false}, ReadingCase{"TwoSigns", "--5", 0, false},
        ReadingCase{"NoBreakSpaceIsNoBlank",
                    "\xA0"
                    "5",
                    0, false},
        ReadingCase{"EightBitByte", "5\xB0", 5, false},
        ReadingCase{"EmbeddedNul",
                    std::string("1\0"
                                "5",
                                3),
                    1, false},
        ReadingCase{"PointAloneIsZero", ".", 0, true},
        ReadingCase{"ExponentAloneIsZero", "e5", 0, true},
        ReadingCase{"NegativeZero", "-0", -0.0, true},
        ReadingCase{"SignedPointAndExponent", "+.5e+1", 5, true},
        ReadingCase{"ExactPowerRoundsOnce", "1e23", 1e23, true},
        ReadingCase{"MoreDigitsThanHeld", "123456789012345678901234567890", 1.2345678901234568e29,
                    true},
        ReadingCase{"LargestDouble", "1.7976931348623158e308", kMax, true},
        ReadingCase{"RoundsToSmallestDenormal", "2.5e-324", kMinDenormal, true},
        ReadingCase{"RoundsToZero", "2.4e-324", 0, true},
        ReadingCase{"FarTooSmall", "1e-400", 0, true},
        ReadingCase{"FarTooSmallNegative", "-1e-400", -0.0, true}),
    caloriva::testing::CaseName());

// Long digits and long exponents must cancel before anything is judged too large or too small.
// 100000 fives scaled by 10^-99999 are 5.555..., or 50 / 9; a 1 in the 100000th decimal times
// 10^100000 is 1. Ten thousand nines fit no integer type, yet the exponent must still count as
// huge: 1 gives 0 with a minus sign, and a zero stays zero. An x after it makes the text invalid,
// so the exponent is dropped and 1 is left.
INSTANTIATE_TEST_SUITE_P(
    HugeTexts, TextToRealTest,
    ::testing::Values(
        ReadingCase{"HundredThousandLeadingZeros", std::string(100000, '0') + "7", 7, true},
        ReadingCase{"HundredThousandDecimals", "0." + std::string(100000, '3'), 1.0 / 3, true},
        ReadingCase{"HundredThousandDigitsScaledBack", std::string(100000, '5') + "e-99999",
                    50.0 / 9, true},
        ReadingCase{"LongExponentCancelsDecimals", "0." + std::string(99999, '0') + "1e100000", 1,
                    true},
        ReadingCase{"TenThousandDigitNegativeExponent", "1e-" + std::string(10000, '9'), 0, true},
        ReadingCase{"ZeroTimesHugeExponent", "0e" + std::string(10000, '9'), 0, true},
        ReadingCase{"InvalidAfterLongExponent", "1e" + std::string(10000, '9') + "x", 1, false}),
    caloriva::testing::CaseName());

TEST(TextToRealOverflowTest, ThrowsBeyondTheRangeOfADouble) {
    // Too large a value is thrown, not returned as infinity. 1.7976931348623159e308 lies more than
    // half a unit above the largest double, while the text ending in 58 in the table above still
    // rounds down to it.
    const std::string texts[] = {"1e400", "-1e400", "1.7976931348623159e308", std::string(400, '9'),
                                 "1" + std::string(100000, '0'), "1e" + std::string(10000, '9'),
                                 // Invalid texts whose digits alone are too large.
                                 std::string(400, '9') + "x", std::string(100000, '1') + " "};
    for (const std::string& text : texts) {
        // The message shows only the first 40 characters, as some of these texts are 100000 long.
        EXPECT_THROW(TextToReal(text), NumberOverflow) << text.substr(0, 40);
    }
}

TEST(TextToRealBytesTest, EveryByteAfterADigitIsReadOrRejected) {
    for (int byte = 0; byte < 256; ++byte) {
        // Bytes above 127 become negative where char is signed; the comparisons with '0' and '9'
        // sort them out either way.
        const char c = static_cast<char>(byte);
        // The braces build a string of exactly two characters, so byte 0 is tested as a character
        // and does not end the text.
        const TextReading reading = TextToReal(std::string{'1', c});
        if (c >= '0' && c <= '9') {
            // The digit joins the 1: '7' gives 17.
            EXPECT_EQ(reading.value, 10 + (c - '0'));
            EXPECT_TRUE(reading.valid);
        } else {
            EXPECT_EQ(reading.value, 1) << byte;
            // Only a point may end the text after the 1. An "e" without digits, a blank or any
            // other byte makes it invalid, and the value stays 1.
            EXPECT_EQ(reading.valid, c == '.') << byte;
        }
    }
}

// ---- CompactExponentText ---------------------------------------------------------------------

struct CompactCase {
    // A scientific text as ScientificText builds it and the shorter form shown to the user.
    const char* name;
    const char* scientific;
    const char* compact;
};

std::ostream& operator<<(std::ostream& os, const CompactCase& c) {
    return os << c.name;
}

class CompactExponentTextTest : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactExponentTextTest, DropsZerosAndPlusSign) {
    EXPECT_EQ(CompactExponentText(GetParam().scientific), GetParam().compact);
}

// Trailing zeros of the mantissa go, with the point if both decimals are zero: " 1.00E-0003"
// becomes " 1E-3". In the exponent only the plus and the leading zeros go, so +0100 stays 100, and
// an exponent of zero vanishes with its E. The blank in the sign's place stays, except for zero,
// which becomes "0" with either sign. A text not 11 characters long is returned as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompactExponentTextTest,
    ::testing::Values(CompactCase{"TrailingZero", " 1.20E+0003", " 1.2E3"},
                      CompactCase{"BothZerosTakeThePoint", " 1.00E-0003", " 1E-3"},
                      CompactCase{"ZeroBeforeNonZeroStays", " 1.05E+0001", " 1.05E1"},
                      CompactCase{"ZerosInsideExponentStay", " 1.05E+0100", " 1.05E100"},
                      CompactCase{"Negative", "-1.23E+0011", "-1.23E11"},
                      CompactCase{"ZeroExponentVanishes", " 5.00E+0000", " 5"},
                      CompactCase{"NegativeZeroExponentVanishes", "-2.50E+0000", "-2.5"},
                      CompactCase{"FullExponent", "-9.99E-0308", "-9.99E-308"},
                      CompactCase{"Zero", " 0.00E+0000", "0"},
                      CompactCase{"NegativeZero", "-0.00E+0000", "0"},
                      CompactCase{"OtherLengthUnchanged", "1.2E+03", "1.2E+03"}),
    caloriva::testing::CaseName());

// ---- Writing then reading back ---------------------------------------------------------------

// Whatever RealToText shows reads back as a valid number within the rounding the text shows.
void ExpectReadsBackWithinShownRounding(double x) {
    // The bound depends on the layout chosen, which the helper tells from the text itself: an E
    // means scientific.
    const std::string text = RealToText(x);
    const TextReading reading = TextToReal(text);
    // A failure here leaves only this helper; the calling loop goes on with its next number.
    ASSERT_TRUE(reading.valid) << x << " -> '" << text << "'";
    const double error = std::fabs(reading.value - x);
    // "0" is kept out of the fixed case on purpose. The other branch allows an error of half a
    // percent of x, so a number that is not zero but is shown as "0" fails there.
    if (text.find('E') == std::string::npos && text != "0") {
        // Four decimals are off by at most half of 0.0001; the small relative term leaves room for
        // the rounding of the doubles themselves.
        EXPECT_LE(error, 0.5e-4 + std::fabs(x) * 1e-15) << x << " -> '" << text << "'";
        EXPECT_NE(text.front(), ' ') << x;
    } else {
        // Half a unit of the third significant digit is at most 0.5% of |x|; a denormal read
        // back rounds to the nearest denormal on top of that.
        EXPECT_LE(error, 0.005 * std::fabs(x) * (1 + 1e-12) + kMinDenormal)
            << x << " -> '" << text << "'";
        // Checks the choice from the other side: a scientific text is right only outside 0.01 to
        // 400.
        EXPECT_TRUE(std::fabs(x) > 400 || std::fabs(x) < 0.01) << x;
    }
}

TEST(RoundTripTest, RandomBitPatternsReadBackWithinTheirRounding) {
    // The fixed seed makes each run draw the same bit patterns, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    for (int draw = 0; draw < 100000; ++draw) {
        // Taking all 64 bits at random spreads the draws evenly over the exponents, from denormals
        // to the largest numbers, with both signs.
        const double x = caloriva::testing::DoubleOfBits(random());
        // NaN and the infinities are written as words, which do not read back as valid numbers.
        if (std::isfinite(x)) {
            ExpectReadsBackWithinShownRounding(x);
        }
    }
}

TEST(RoundTripTest, RandomDisplayedValuesReadBackWithinTheirRounding) {
    // Bit patterns almost never land in the fixed range; these values mostly do.
    std::mt19937_64 random(4001);
    // The power of ten is drawn evenly, so the values run from 0.001 to 1000. The fixed range,
    // 0.01 to 400, takes about 4.6 of these 6 decades, some three draws in four; the rest fall on
    // both sides of its limits.
    std::uniform_real_distribution<double> magnitude(-3, 3);
    std::bernoulli_distribution negative(0.5);
    for (int draw = 0; draw < 100000; ++draw) {
        const double x = std::pow(10.0, magnitude(random));
        // The sign is drawn separately, since a power of ten is always positive.
        ExpectReadsBackWithinShownRounding(negative(random) ? -x : x);
    }
}

}  // namespace
}  // namespace caloriva
