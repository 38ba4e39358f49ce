// Number texts: the one way a real is written for the user, and the one way a typed number is
// read. Both work on decimal digits so that the texts are the same on every machine and in
// every locale; reading rounds the exact decimal value once to the 80-bit format, then to a
// double.
#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "numbers/decimal_digits.h"
#include "numbers/extended_real.h"

namespace caloriva {
namespace {

constexpr std::size_t kFieldWidth = 11;
constexpr int kFixedDecimals = 4;
constexpr int kExpansionDigits = 18;
constexpr int kScientificDigits = 3;

// ---- Reading -------------------------------------------------------------------------------

// Far beyond any exponent that matters (an 80-bit real ends near 1e4932), and far from the
// int64 limits, so the scale arithmetic below can never overflow whatever the text's length.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// The digits of a number read together as one whole integer, leading zeros left out.
struct WholeNumber {
    std::string digits;

    void Append(char digit) {
        if (!digits.empty() || digit != '0') {
            digits += digit;
        }
    }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class TextCursor {
  public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    std::size_t Position() const { return pos_; }
    bool Peek(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool PeekDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    char Take() { return text_[pos_++]; }

    bool Accept(char c) {
        if (!Peek(c)) {
            return false;
        }
        ++pos_;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Appends a run of digits (possibly empty) to `number` and returns its length.
std::int64_t ReadDigits(TextCursor& cursor, WholeNumber& number) {
    std::int64_t count = 0;
    while (cursor.PeekDigit()) {
        number.Append(cursor.Take());
        ++count;
    }
    return count;
}

// An exponent's digits, saturated at kExponentCap so ten thousand of them stay harmless.
std::int64_t ReadExponentDigits(TextCursor& cursor) {
    std::int64_t exponent = 0;
    while (cursor.PeekDigit()) {
        const int digit = cursor.Take() - '0';
        exponent = exponent < kExponentCap ? exponent * 10 + digit : kExponentCap;
    }
    return exponent;
}

// The letter, an optional sign and at least one digit; false when the digits are missing.
bool ReadExponent(TextCursor& cursor, std::int64_t& exponent) {
    if (!cursor.Accept('E') && !cursor.Accept('e')) {
        return true;
    }
    const bool negative = cursor.Accept('-');
    if (!negative) {
        cursor.Accept('+');
    }
    if (!cursor.PeekDigit()) {
        return false;
    }
    exponent = negative ? -ReadExponentDigits(cursor) : ReadExponentDigits(cursor);
    return true;
}

// The halfway point between the largest double and 2^1024, (2^54 - 1) × 2^970: from there on a
// double rounds to infinity.
ExtendedReal DoubleOverflow() {
    return ExtendedReal::FromParts(false, (std::uint64_t{1} << 54) - 1, 970);
}

// The integer `number` times 10^scale, rounded once to the 80-bit format and then to a double;
// throws beyond a double's range.
double ValueOf(const WholeNumber& number, std::int64_t scale, bool negative) {
    const ExtendedReal magnitude = ExtendedFromDecimal(number.digits, scale);
    if (magnitude >= DoubleOverflow()) {
        throw NumberOverflow("floating-point overflow");
    }
    const double value = magnitude.ToDouble();
    return negative ? -value : value;
}

// ---- Writing -------------------------------------------------------------------------------

// A double's decimal expansion rounded to 18 significant digits: d.ddd…ddd × 10^exponent.
struct DecimalExpansion {
    bool negative = false;
    std::array<char, kExpansionDigits> digits{};  // all zeros for zero
    int exponent = 0;

    std::string_view Digits() const { return {digits.data(), digits.size()}; }
};

// Most of the texts a paced step writes are of whole numbers: the axes' graduations and the
// elapsed time. Below 10^17 they have at most 17 digits, so their expansion is their own digits,
// worked out here for a fraction of what the general conversion costs.
constexpr double kExactWholeLimit = 1e17;

DecimalExpansion ExpandWholeNumber(double x) {
    DecimalExpansion expansion;
    expansion.negative = std::signbit(x);
    expansion.digits.fill('0');
    std::array<char, kExpansionDigits> reversed{};
    std::size_t count = 0;
    for (auto whole = static_cast<std::uint64_t>(std::fabs(x)); whole != 0; whole /= 10) {
        reversed[count++] = static_cast<char>('0' + whole % 10);
    }
    std::reverse_copy(reversed.begin(), reversed.begin() + static_cast<std::ptrdiff_t>(count),
                      expansion.digits.begin());
    expansion.exponent = count == 0 ? 0 : static_cast<int>(count) - 1;
    return expansion;
}

DecimalExpansion ExpandToEighteenDigits(double x) {
    if (std::fabs(x) < kExactWholeLimit && x == std::trunc(x)) {
        return ExpandWholeNumber(x);
    }
    // Scientific notation with 17 decimals: [-]d.ddddddddddddddddde±dd[d].
    const std::string text = ScientificDigits(x, kExpansionDigits - 1);
    DecimalExpansion expansion;
    expansion.negative = std::signbit(x);
    const std::size_t first = expansion.negative ? 1 : 0;
    expansion.digits[0] = text[first];
    text.copy(expansion.digits.data() + 1, kExpansionDigits - 1, first + 2);
    const std::size_t letter = text.find('e');
    const std::size_t exponentStart = letter + (text[letter + 1] == '+' ? 2 : 1);
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), expansion.exponent);
    return expansion;
}

// The first `keep` digits, rounded on the next one with a half going away from zero. A carry
// out of the first digit gives keep + 1 digits ("9996" kept to 3 gives "1000").
std::string RoundDigits(std::string_view digits, std::size_t keep) {
    std::string kept(digits.substr(0, keep));
    if (keep >= digits.size() || digits[keep] < '5') {
        return kept;
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return kept;
        }
        *it = '0';
    }
    return '1' + kept;
}

// How many of the 18 digits stand at or above the fourth decimal: negative below 10^-5, which
// rounds to no ten-thousandth; beyond 18 when the fixed text needs zeros after the digits.
int FixedDigits(const DecimalExpansion& expansion) {
    return expansion.exponent + 1 + kFixedDecimals;
}

// |x| × 10^4 rounded to a whole number, as digits without leading zeros ("" for zero).
std::string TenThousandthsDigits(const DecimalExpansion& expansion) {
    const int keep = FixedDigits(expansion);
    if (keep < 0) {
        return {};
    }
    if (keep >= kExpansionDigits) {
        std::string digits(expansion.Digits());
        digits.append(static_cast<std::size_t>(keep - kExpansionDigits), '0');
        return digits;
    }
    std::string digits = RoundDigits(expansion.Digits(), static_cast<std::size_t>(keep));
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

std::string RightAligned(std::string text) {
    if (text.size() < kFieldWidth) {
        text.insert(0, kFieldWidth - text.size(), ' ');
    }
    return text;
}

// Infinities and NaN have no digits; they get a plain word instead of a crash.
std::string NonFiniteText(double x) {
    if (std::isnan(x)) {
        return "NAN";
    }
    return x < 0 ? "-INF" : "INF";
}

// The fixed text without its padding, its trailing zeros and the zero before the point.
std::string TrimmedFixedText(std::string_view fixed) {
    fixed.remove_suffix(fixed.size() - 1 - fixed.find_last_not_of("0 "));
    fixed.remove_prefix(fixed.find_first_not_of("0 "));
    if (fixed.ends_with('.')) {
        fixed.remove_suffix(1);
    }
    return std::string(fixed);
}

// The fixed text of x from its expansion.
std::string FixedTextOf(double x, const DecimalExpansion& expansion) {
    std::string digits = TenThousandthsDigits(expansion);
    if (digits.size() <= kFixedDecimals) {
        // At least one digit before the point.
        digits.insert(0, kFixedDecimals + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - kFixedDecimals, 1, '.');
    // Negative zero is not negative; a negative value that rounds to zero is.
    if (x < 0) {
        digits.insert(0, 1, '-');
    }
    return RightAligned(std::move(digits));
}

// The scientific text from an expansion.
std::string ScientificTextOf(const DecimalExpansion& expansion) {
    std::string mantissa = RoundDigits(expansion.Digits(), kScientificDigits);
    int exponent = expansion.exponent;
    if (mantissa.size() > kScientificDigits) {
        mantissa.pop_back();
        ++exponent;
    }
    // |exponent| ≤ 324 for a double, so four digits always suffice.
    std::array<char, 4> exponentDigits{};
    int magnitude = std::abs(exponent);
    for (auto it = exponentDigits.rbegin(); it != exponentDigits.rend(); ++it) {
        *it = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    std::string text;
    text.reserve(kFieldWidth);
    text += expansion.negative ? '-' : ' ';
    text += mantissa[0];
    text += '.';
    text += mantissa.substr(1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    text.append(exponentDigits.data(), exponentDigits.size());
    return text;
}

// Whether the fixed text reads as more than 400 or less than 0.01, the numbers written in the
// scientific form: told from its ten-thousandths as one whole number, above 4 000 000 or below
// 100, without writing the text and reading it back.
bool TakesScientificForm(const DecimalExpansion& expansion) {
    const int keep = FixedDigits(expansion);
    if (keep < 0) {
        return true;  // zero ten-thousandths
    }
    if (keep > 7) {
        return true;  // at least 10^7 ten-thousandths
    }
    std::uint32_t tenThousandths = 0;
    for (int i = 0; i < keep; ++i) {
        tenThousandths =
            tenThousandths * 10 + static_cast<std::uint32_t>(expansion.digits[i] - '0');
    }
    // Rounded on the next digit, a half away from zero, as RoundDigits does.
    if (expansion.digits[keep] >= '5') {
        ++tenThousandths;
    }
    return tenThousandths > 4'000'000 || tenThousandths < 100;
}

}  // namespace

TextReading TextToReal(std::string_view text) {
    TextCursor cursor(text);
    while (cursor.Accept(' ')) {
    }
    const bool negative = cursor.Accept('-');
    if (!negative) {
        cursor.Accept('+');
    }
    const std::size_t bodyStart = cursor.Position();

    WholeNumber digits;
    ReadDigits(cursor, digits);
    std::int64_t decimals = 0;
    if (cursor.Accept('.')) {
        decimals = ReadDigits(cursor, digits);
    }
    std::int64_t exponent = 0;
    const bool exponentComplete = ReadExponent(cursor, exponent);

    if (exponentComplete && cursor.AtEnd() && cursor.Position() > bodyStart) {
        return {ValueOf(digits, exponent - decimals, negative), true};
    }
    // Not a number: what counts is the digits read so far as one whole number, unsigned.
    return {ValueOf(digits, 0, false), false};
}

std::string FixedText(double x) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x);
    }
    return FixedTextOf(x, ExpandToEighteenDigits(x));
}

std::string ScientificText(double x) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x);
    }
    return ScientificTextOf(ExpandToEighteenDigits(x));
}

std::string CompactExponentText(std::string_view scientific) {
    if (scientific.size() != kFieldWidth) {
        return std::string(scientific);
    }
    const auto at = [scientific](std::size_t position) { return scientific[position - 1]; };
    if (at(2) == '0') {
        return "0";
    }
    std::string text{at(1), at(2)};
    if (at(4) != '0' || at(5) != '0') {
        text += at(3);
        text += at(4);
    }
    if (at(5) != '0') {
        text += at(5);
    }
    const std::string_view exponentDigits = scientific.substr(7, 4);  // positions 8 to 11
    const std::size_t firstKept = exponentDigits.find_first_not_of('0');
    if (firstKept == std::string_view::npos) {
        return text;
    }
    text += at(6);
    if (at(7) != '+') {
        text += at(7);
    }
    text += exponentDigits.substr(firstKept);
    return text;
}

std::string RealToText(double x) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x);
    }
    // Both forms start from the same expansion, worked out once.
    const DecimalExpansion expansion = ExpandToEighteenDigits(x);
    if (TakesScientificForm(expansion)) {
        return CompactExponentText(ScientificTextOf(expansion));
    }
    return TrimmedFixedText(FixedTextOf(x, expansion));
}

}  // namespace caloriva
