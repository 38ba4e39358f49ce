// One recorded case of the 80-bit arithmetic: an operation, its operands and the result the x87
// unit gave, every value written exactly. Shared by the table's test (test_extended_real_cases.cpp)
// and by the program that recorded the table (record_extended_cases.cpp).
#pragma once

#include <cstdint>

namespace caloriva::testing {

enum class Operation : std::uint8_t {
    Sum,
    Difference,
    Product,
    Quotient,
    ToDouble,
    RoundHalfEven,
    Ceiling,
    FromParts,
};

constexpr const char* OperationName(Operation operation) {
    switch (operation) {
        case Operation::Sum:
            return "Sum";
        case Operation::Difference:
            return "Difference";
        case Operation::Product:
            return "Product";
        case Operation::Quotient:
            return "Quotient";
        case Operation::ToDouble:
            return "ToDouble";
        case Operation::RoundHalfEven:
            return "RoundHalfEven";
        case Operation::Ceiling:
            return "Ceiling";
        case Operation::FromParts:
            return "FromParts";
    }
    return "";
}

enum class ValueKind : std::uint8_t { Finite, Infinite, NaN };

// sign × significand × 2^exponent, or an infinity, or NaN (whose sign is left out). A value of
// the format has the significand's top bit set, or 0 for zero; FromParts's operand is the raw
// significand and exponent it rounds.
struct RecordedValue {
    ValueKind kind = ValueKind::Finite;
    bool negative = false;
    std::uint64_t significand = 0;
    std::int64_t exponent = 0;
};

constexpr RecordedValue Finite(char sign, std::uint64_t significand, std::int64_t exponent) {
    return {ValueKind::Finite, sign == '-', significand, exponent};
}

constexpr RecordedValue Infinite(char sign) {
    return {ValueKind::Infinite, sign == '-', 0, 0};
}

constexpr RecordedValue NotANumber() {
    return {ValueKind::NaN, false, 0, 0};
}

// ToDouble's double and RoundHalfEven's integer are written as values of the format too: every
// double and every 32-bit integer is one, exactly.
struct RecordedCase {
    const char* name;
    Operation operation;
    RecordedValue a;
    RecordedValue b;  // the second operand of a sum, difference, product or quotient
    RecordedValue result;
};

}  // namespace caloriva::testing
