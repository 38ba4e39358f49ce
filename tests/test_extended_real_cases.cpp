// The table of hard cases of the 80-bit arithmetic (tests/extended_real_cases.inc), recorded once
// from the x87 unit: every row, computed by ExtendedReal on whatever processor runs the test,
// must give the recorded bits. Where the unit exists, every row must also still be what it
// computes, so the table cannot drift from the truth. Integers and ExtendedReal only, so that the
// browser's and the Windows builds run it as they are.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <string>

#include "numbers/extended_real.h"
#include "tests/case_name.h"
#include "tests/extended_real_cases.h"
#include "tests/hardware_extended.h"

namespace caloriva::testing {

void PrintTo(const RecordedCase& c, std::ostream* os) {
    *os << c.name;
}

namespace {

constexpr RecordedCase kRecordedCases[] = {
#include "tests/extended_real_cases.inc"
};

ExtendedReal ValueOf(const RecordedValue& v) {
    switch (v.kind) {
        case ValueKind::NaN:
            return ExtendedReal::NaN();
        case ValueKind::Infinite:
            return ExtendedReal::Infinity(v.negative);
        case ValueKind::Finite:
            break;
    }
    return ExtendedReal::FromParts(v.negative, v.significand, v.exponent);
}

// The type's result as the table writes it.
RecordedValue WrittenOut(const ExtendedReal& x) {
    if (x.IsNaN()) {
        return NotANumber();
    }
    const char sign = x.IsNegative() ? '-' : '+';
    if (x.IsInfinite()) {
        return Infinite(sign);
    }
    return x.IsZero() ? Finite(sign, 0, 0) : Finite(sign, x.Significand(), x.Exponent());
}

// The results that are a double or an integer are widened, exactly, to the format.
ExtendedReal Computed(const RecordedCase& c) {
    const ExtendedReal a = ValueOf(c.a);
    const ExtendedReal b = ValueOf(c.b);
    switch (c.operation) {
        case Operation::Sum:
            return a + b;
        case Operation::Difference:
            return a - b;
        case Operation::Product:
            return a * b;
        case Operation::Quotient:
            return a / b;
        case Operation::ToDouble:
            return a.ToDouble();
        case Operation::RoundHalfEven:
            return RoundHalfEven(a);
        case Operation::Ceiling:
            return a.Ceiling();
        case Operation::FromParts:
            return a;
    }
    return ExtendedReal::NaN();
}

// The same bits: kind, sign (but NaN's), significand and, unless zero, exponent.
bool Same(const RecordedValue& x, const RecordedValue& y) {
    if (x.kind != y.kind) {
        return false;
    }
    if (x.kind == ValueKind::NaN) {
        return true;
    }
    return x.negative == y.negative && x.significand == y.significand &&
           (x.significand == 0 || x.exponent == y.exponent);
}

std::string Text(const RecordedValue& v) {
    if (v.kind == ValueKind::NaN) {
        return "NaN";
    }
    const std::string sign = v.negative ? "-" : "+";
    if (v.kind == ValueKind::Infinite) {
        return sign + "infinity";
    }
    char text[48];
    std::snprintf(text, sizeof text, "0x%016" PRIX64 " × 2^%" PRId64, v.significand, v.exponent);
    return sign + text;
}

class RecordedCases : public ::testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedCases, GiveTheRecordedResult) {
    const RecordedCase& c = GetParam();
    const RecordedValue actual = WrittenOut(Computed(c));
    EXPECT_TRUE(Same(actual, c.result))
        << c.name << ": " << Text(actual) << " instead of " << Text(c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordedCases, ::testing::ValuesIn(kRecordedCases), CaseName());

TEST(RecordedCasesTable, AgreeWithTheHardware) {
    if (!kHardwareIsExtended) {
        GTEST_SKIP() << "this processor has no 80-bit long double to compare against";
    }
    for (const RecordedCase& c : kRecordedCases) {
        const RecordedValue hardware = HardwareResult(c);
        EXPECT_TRUE(Same(hardware, c.result))
            << c.name << ": the unit gives " << Text(hardware) << ", the table " << Text(c.result);
    }
}

// A table remade with an operation left out would still pass row by row.
TEST(RecordedCasesTable, CoverEveryOperation) {
    for (const Operation operation :
         {Operation::Sum, Operation::Difference, Operation::Product, Operation::Quotient,
          Operation::ToDouble, Operation::RoundHalfEven, Operation::Ceiling,
          Operation::FromParts}) {
        int rows = 0;
        for (const RecordedCase& c : kRecordedCases) {
            rows += c.operation == operation ? 1 : 0;
        }
        EXPECT_GE(rows, 10) << OperationName(operation);
    }
}

}  // namespace
}  // namespace caloriva::testing
