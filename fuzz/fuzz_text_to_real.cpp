// Feeds arbitrary bytes to TextToReal and checks what must hold for every text: the value is
// finite, an invalid text gives an unsigned whole number, a blank in front changes nothing and
// a blank behind makes the text invalid, and whatever RealToText writes reads back as a valid
// number within the rounding the text shows. A valid text's decimal, read here on its own, must
// round to the 80-bit value nearest its exact value (the exact check test_exact_reading shares
// decides), and the reading must be that value's double, or an overflow where that double is
// infinite.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/extended_real.h"
#include "numbers/number_text.h"
#include "numbers/oracle/nearest_extended.h"

namespace {

using caloriva::ExtendedReal;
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

// The decimal a text of a number's shape stands for: its digits without leading zeros, times a
// power of ten.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The shape TextToReal accepts, told here on its own: blanks, a sign, then a body that is not
// empty, of digits, a point and digits, and an exponent with at least one digit. Nothing for
// any other text.
std::optional<Decimal> DecimalOf(std::string_view text) {
    Decimal d;
    std::size_t i = std::min(text.size(), text.find_first_not_of(' '));
    const auto accept = [&text, &i](char c) {
        const bool found = i < text.size() && text[i] == c;
        i += found ? 1 : 0;
        return found;
    };
    d.negative = accept('-');
    if (!d.negative) {
        accept('+');
    }
    const std::size_t body = i;
    bool afterPoint = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !afterPoint)); ++i) {
        if (text[i] == '.') {
            afterPoint = true;
        } else {
            d.exponent -= afterPoint ? 1 : 0;
            if (!d.digits.empty() || text[i] != '0') {
                d.digits += text[i];
            }
        }
    }
    if (accept('e') || accept('E')) {
        const bool negative = accept('-');
        if (!negative) {
            accept('+');
        }
        if (i == text.size()) {
            return std::nullopt;
        }
        std::int64_t exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        }
        d.exponent += negative ? -exponent : exponent;
    }
    if (i == body || i != text.size()) {
        return std::nullopt;
    }
    return d;
}

// Exact arithmetic costs grow with the digits and the power of ten: longer decimals (still past
// the reader's 12 000 decisive digits) and farther exponents are left to the other checks.
constexpr std::size_t kExactDigits = 20'000;
constexpr std::int64_t kExactExponent = 30'000;

// The reading (none when it overflowed) against the text's shape, and for a number, against
// exact arithmetic on its decimal.
void CheckExactReading(std::string_view text, const std::optional<TextReading>& reading) {
    const std::optional<Decimal> d = DecimalOf(text);
    if (reading) {
        Require(reading->valid == d.has_value(), "valid exactly when of a number's shape");
    }
    if (!d || d->digits.size() > kExactDigits || std::llabs(d->exponent) > kExactExponent) {
        return;
    }
    const ExtendedReal x = caloriva::ExtendedFromDecimal(d->digits, d->exponent);
    Require(x.IsZero() || !d->digits.empty(), "digits all zeros give zero");
    Require(!x.IsNegative() && !x.IsNaN(), "the decimal's magnitude is not negative");
    Require(caloriva::IsNearestExtended(d->digits, d->exponent, x),
            "the decimal rounds to the nearest 80-bit value, ties to even");
    const double magnitude = x.ToDouble();
    Require(reading.has_value() != std::isinf(magnitude),
            "a number overflows exactly when its double is infinite");
    if (reading) {
        const double expected = d->negative ? -magnitude : magnitude;
        Require(
            reading->value == expected && std::signbit(reading->value) == std::signbit(expected),
            "the reading is the double of the nearest 80-bit value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<TextReading> tried;
    try {
        tried = TextToReal(text);
    } catch (const NumberOverflow&) {
    }
    CheckExactReading(text, tried);
    if (!tried) {
        return 0;
    }
    const TextReading reading = *tried;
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
