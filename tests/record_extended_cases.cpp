// Records, from the x87 unit, the table of hard cases that test_extended_real_cases.cpp runs on
// every processor: ties, operands 63 to 66 binary places apart, the edges of the subnormals and
// of overflow, doubles' ties and subnormals, the integer rounding's halves and bounds, and
// Ceiling's negative fractions. Built on x86 only, where long double is the 80-bit format; not a
// test. Remake the table with
//   cmake --build build --target record_extended_cases
//   build/tests/record_extended_cases > tests/extended_real_cases.inc
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/extended_real_cases.h"
#include "tests/hardware_extended.h"

namespace caloriva::testing {
namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// 2^exponent.
RecordedValue Power(std::int64_t exponent, char sign = '+') {
    return Finite(sign, kTop, exponent - 63);
}

// significand × 2^-63: a value in [1, 2) for a significand with its top bit set.
RecordedValue Near1(std::uint64_t significand, char sign = '+') {
    return Finite(sign, significand, -63);
}

// The least subnormal 2^-16445, the least normal 2^-16382 and the greatest finite value.
const RecordedValue kLeastSubnormal = Power(-16445);
const RecordedValue kLeastNormal = Power(-16382);
const RecordedValue kGreatest = Finite('+', kAllOnes, 16320);

RecordedValue Negated(RecordedValue v) {
    v.negative = !v.negative;
    return v;
}

struct Row {
    std::string name;
    Operation operation;
    RecordedValue a;
    RecordedValue b;
    std::string note;
};

class Table {
  public:
    void Add(const std::string& name, Operation operation, RecordedValue a, RecordedValue b = {},
             const std::string& note = "") {
        const std::string full = std::string(OperationName(operation)) + "_" + name;
        if (!names_.insert(full).second) {
            std::fprintf(stderr, "two cases named %s\n", full.c_str());
            std::exit(1);
        }
        rows_.push_back({full, operation, a, b, note});
    }

    void Write() const {
        std::map<std::string, int> counts;
        for (const Row& row : rows_) {
            ++counts[OperationName(row.operation)];
        }
        std::printf(
            "// The hard cases of the 80-bit arithmetic, as the x87 unit computes them: for each,\n"
            "// the operation, its operands and the unit's result, each written exactly as\n"
            "// Finite(sign, 64-bit significand, binary exponent), Infinite(sign) or "
            "NotANumber().\n"
            "// Written by tests/record_extended_cases.cpp on an x86 machine, where GCC's long\n"
            "// double is the unit's 80-bit format (each operation rounded to nearest, ties to\n"
            "// even). Do not edit by hand; remake it there with\n"
            "//   cmake --build build --target record_extended_cases\n"
            "//   build/tests/record_extended_cases > tests/extended_real_cases.inc\n"
            "// Rows:\n");
        for (const auto& [operation, count] : counts) {
            std::printf("//   %-14s %3d\n", operation.c_str(), count);
        }
        std::printf("//   %-14s %3zu\n", "in all", rows_.size());
        for (const Row& row : rows_) {
            if (!row.note.empty()) {
                std::printf("// %s\n", row.note.c_str());
            }
            const RecordedCase recorded{row.name.c_str(), row.operation, row.a, row.b, {}};
            std::printf("{\"%s\", Operation::%s,\n %s, %s,\n %s},\n", row.name.c_str(),
                        OperationName(row.operation), Text(row.a).c_str(), Text(row.b).c_str(),
                        Text(HardwareResult(recorded)).c_str());
        }
    }

  private:
    static std::string Text(const RecordedValue& v) {
        char text[64];
        const char sign = v.negative ? '-' : '+';
        if (v.kind == ValueKind::NaN) {
            return "NotANumber()";
        }
        if (v.kind == ValueKind::Infinite) {
            std::snprintf(text, sizeof text, "Infinite('%c')", sign);
        } else {
            std::snprintf(text, sizeof text, "Finite('%c', 0x%016" PRIX64 ", %" PRId64 ")", sign,
                          v.significand, v.exponent);
        }
        return text;
    }

    std::vector<Row> rows_;
    std::set<std::string> names_;
};

// Sums and differences of a value in [1, 2) and one 63 to 66 binary places below it: the
// second operand half, a quarter or an eighth of the first's last unit or a little more, with
// the first's last bit even or odd, and a power of two whose difference drops into the binade
// below, where the unit is half as large.
void AddAlignments(Table& table) {
    struct Significand {
        const char* name;
        std::uint64_t bits;
    };
    const Significand larges[] = {{"PowerOfTwo", kTop},
                                  {"Odd", kTop | 1},
                                  {"Even", 0xC000000000000002},
                                  {"AllOnes", kAllOnes}};
    const Significand smalls[] = {{"SingleBit", kTop},
                                  {"SingleBitAndSticky", kTop | 1},
                                  {"TwoBits", 0xC000000000000000},
                                  {"AllOnes", kAllOnes}};
    for (const int apart : {63, 64, 65, 66}) {
        for (const Significand& large : larges) {
            for (const Significand& small : smalls) {
                const std::string name =
                    "Apart" + std::to_string(apart) + "_" + large.name + "_" + small.name;
                const RecordedValue a = Near1(large.bits);
                const RecordedValue b = Finite('+', small.bits, -63 - apart);
                table.Add(name, Operation::Sum, a, b);
                std::string note;
                if (apart == 65 && large.bits == kTop && small.bits == (kTop | 1)) {
                    note =
                        "The case a big-float library once got wrong: 1 minus (2^-65 + 2^-128),\n"
                        "// operands 65 places apart. The exact difference lies 2^-128 below the "
                        "halfway point\n// between 1 and the odd neighbour under it, so it "
                        "rounds down to that neighbour; an\n// alignment with too short a guard "
                        "loses the last bit, sees a tie and rounds up to 1.";
                }
                table.Add(name, Operation::Difference, a, b, note);
                // The same magnitudes with the signs turned about, and the operands swapped.
                if ((apart == 64 || apart == 65) && (large.bits & 0x3) != 2) {
                    table.Add(name + "_NegativeFirst", Operation::Sum, Negated(a), b);
                    table.Add(name + "_Swapped", Operation::Difference, Negated(b), Negated(a));
                }
            }
        }
    }
}

void AddSumEdges(Table& table) {
    const RecordedValue zero = Finite('+', 0, 0);
    const RecordedValue negativeZero = Finite('-', 0, 0);
    // Overflow: the greatest value's last bit is odd, so half a unit more is a tie that rounds
    // up, beyond the range.
    table.Add("GreatestPlusHalfUnitOverflows", Operation::Sum, kGreatest, Power(16319));
    table.Add("GreatestPlusAQuarterUnitStays", Operation::Sum, kGreatest, Power(16318));
    table.Add("GreatestPlusGreatestOverflows", Operation::Sum, kGreatest, kGreatest);
    table.Add("NegativeGreatestMinusHalfUnitOverflows", Operation::Difference, Negated(kGreatest),
              Power(16319));
    table.Add("GreatestMinusGreatestIsZero", Operation::Difference, kGreatest, kGreatest);
    // Subnormals add exactly; the greatest subnormal and the least normal are a unit apart.
    table.Add("LeastSubnormals", Operation::Sum, kLeastSubnormal, kLeastSubnormal);
    table.Add("LeastNormalMinusLeastSubnormal", Operation::Difference, kLeastNormal,
              kLeastSubnormal);
    table.Add("GreatestSubnormalPlusLeastSubnormal", Operation::Sum,
              Finite('+', kAllOnes - 1, -16446), kLeastSubnormal);
    table.Add("LeastSubnormalMinusItself", Operation::Difference, kLeastSubnormal, kLeastSubnormal);
    table.Add("OneMinusLeastSubnormal", Operation::Difference, Near1(kTop), kLeastSubnormal);
    // The signs of zero and the exceptional values.
    table.Add("EqualOperandsGivePositiveZero", Operation::Difference, Near1(kTop | 5),
              Near1(kTop | 5));
    table.Add("OppositeOperandsGivePositiveZero", Operation::Sum, Near1(kTop | 5, '-'),
              Near1(kTop | 5));
    table.Add("NegativeZeros", Operation::Sum, negativeZero, negativeZero);
    table.Add("ZeroAndNegativeZero", Operation::Sum, zero, negativeZero);
    table.Add("NegativeZeroMinusZero", Operation::Difference, negativeZero, zero);
    table.Add("ZeroMinusZero", Operation::Difference, zero, zero);
    table.Add("NegativeZeroPlusValue", Operation::Sum, negativeZero, Near1(kTop | 3, '-'));
    table.Add("OppositeInfinities", Operation::Sum, Infinite('+'), Infinite('-'));
    table.Add("InfinityMinusInfinity", Operation::Difference, Infinite('-'), Infinite('-'));
    table.Add("InfinityMinusInfinityOfTheOtherSign", Operation::Difference, Infinite('-'),
              Infinite('+'));
    table.Add("InfinityPlusGreatest", Operation::Sum, Infinite('-'), kGreatest);
    table.Add("ValueMinusInfinity", Operation::Difference, Near1(kTop), Infinite('+'));
    table.Add("NotANumber", Operation::Sum, NotANumber(), Near1(kTop));
}

void AddProducts(Table& table) {
    const RecordedValue threeExact = Finite('+', 0xC000000000000000, -62);
    // Ties: an odd significand times three needs 65 bits, the last one set.
    table.Add("TieRoundsUpToEven", Operation::Product, Near1(kTop | 1), threeExact);
    table.Add("TieStaysEven", Operation::Product, Near1(kTop | 3), threeExact);
    table.Add("NegativeTieRoundsUpToEven", Operation::Product, Near1(kTop | 1, '-'), threeExact);
    table.Add("TwoBitsBelowHalf", Operation::Product, Near1(0xAAAAAAAAAAAAAAAB), threeExact);
    table.Add("AllOnesSquared", Operation::Product, Near1(kAllOnes), Near1(kAllOnes));
    table.Add("JustAboveATie", Operation::Product, Near1(kTop | 1), Near1(kTop | 0x8000000000));
    table.Add("OddSignificands", Operation::Product, Near1(0x9E3779B97F4A7C15),
              Near1(0xD1B54A32D192ED03));
    // Into the subnormals: 2^-8000 times a power of two or a little more.
    const RecordedValue low = Power(-8000);
    table.Add("LeastSubnormalExactly", Operation::Product, low, Power(-8445));
    table.Add("HalfTheLeastSubnormalIsATieToZero", Operation::Product, low, Power(-8446));
    table.Add("NegativeHalfTheLeastSubnormal", Operation::Product, Negated(low), Power(-8446));
    table.Add("JustAboveHalfTheLeastSubnormal", Operation::Product, Finite('+', kTop | 1, -8063),
              Power(-8446));
    table.Add("JustBelowHalfTheLeastSubnormal", Operation::Product, Finite('+', kAllOnes, -8064),
              Power(-8446));
    table.Add("ThreeQuartersOfTheLeastSubnormal", Operation::Product, low,
              Finite('+', 0xC000000000000000, -8509));
    table.Add("OneAndAHalfSubnormalUnits", Operation::Product,
              Finite('+', 0xC000000000000000, -8062), Power(-8446));
    table.Add("TwoAndAHalfSubnormalUnits", Operation::Product,
              Finite('+', 0xA000000000000000, -8061), Power(-8446));
    table.Add("TieUpToTheLeastNormal", Operation::Product, Near1(kAllOnes), Power(-16383));
    table.Add("TieDownBelowTheLeastNormal", Operation::Product, Near1(kAllOnes - 2), Power(-16383));
    table.Add("GreatestSubnormalExactly", Operation::Product, Near1(kAllOnes - 1), Power(-16383));
    table.Add("SubnormalTimesOddSignificand", Operation::Product,
              Finite('+', 0x9E3779B900000000, -16477), Near1(0x9E3779B97F4A7C15));
    // Overflow.
    table.Add("GreatestPowerOfTwo", Operation::Product, Power(8191), Power(8192));
    table.Add("PowerOfTwoBeyondTheRange", Operation::Product, Power(8192), Power(8192));
    table.Add("GreatestTimesOne", Operation::Product, kGreatest, Near1(kTop));
    table.Add("GreatestTimesJustAboveOne", Operation::Product, kGreatest, Near1(kTop | 1));
    table.Add("GreatestTimesJustBelowOne", Operation::Product, kGreatest,
              Finite('+', kAllOnes, -64));
    table.Add("RoundsUpBeyondTheGreatest", Operation::Product, Finite('+', kAllOnes, 8128),
              Finite('+', kTop | 0x40000000, 8129));
    table.Add("NegativeBeyondTheRange", Operation::Product, Power(8192, '-'), Power(8192));
    // Zeros, infinities and NaN.
    table.Add("NegativeZeroTimesValue", Operation::Product, Finite('-', 0, 0), Near1(kTop | 3));
    table.Add("ZeroTimesInfinity", Operation::Product, Finite('+', 0, 0), Infinite('-'));
    table.Add("InfinityTimesNegative", Operation::Product, Infinite('-'), Near1(kTop, '-'));
    table.Add("NotANumber", Operation::Product, Near1(kTop), NotANumber());
}

void AddQuotients(Table& table) {
    const RecordedValue one = Near1(kTop);
    const RecordedValue three = Finite('+', 0xC000000000000000, -62);
    table.Add("OneThird", Operation::Quotient, one, three);
    table.Add("TwoThirds", Operation::Quotient, Power(1), three);
    table.Add("NegativeOneThird", Operation::Quotient, one, Negated(three));
    table.Add("OneOverJustBelowOne", Operation::Quotient, one, Finite('+', kAllOnes, -64));
    table.Add("OneOverJustAboveOne", Operation::Quotient, one, Near1(kTop | 1));
    table.Add("AllOnesOverAllOnesLessOne", Operation::Quotient, Near1(kAllOnes),
              Near1(kAllOnes - 1));
    table.Add("OddSignificands", Operation::Quotient, Near1(0x9E3779B97F4A7C15),
              Near1(0xD1B54A32D192ED03));
    // Into the subnormals, ties included.
    table.Add("LeastNormalHalved", Operation::Quotient, kLeastNormal, Power(1));
    table.Add("LeastSubnormalHalvedIsATieToZero", Operation::Quotient, kLeastSubnormal, Power(1));
    table.Add("NegativeLeastSubnormalHalved", Operation::Quotient, Negated(kLeastSubnormal),
              Power(1));
    table.Add("ThreeSubnormalUnitsHalved", Operation::Quotient,
              Finite('+', 0xC000000000000000, -16507), Power(1));
    table.Add("FiveSubnormalUnitsHalved", Operation::Quotient,
              Finite('+', 0xA000000000000000, -16506), Power(1));
    table.Add("LeastSubnormalOverOneAndAHalf", Operation::Quotient, kLeastSubnormal,
              Near1(0xC000000000000000));
    table.Add("LeastSubnormalOverThree", Operation::Quotient, kLeastSubnormal, three);
    table.Add("LeastNormalOverJustAboveOne", Operation::Quotient, kLeastNormal, Near1(kTop | 1));
    table.Add("ThreeQuartersOfTheLeastSubnormal", Operation::Quotient,
              Finite('+', 0xC000000000000000, -163), Power(16346));
    // Overflow.
    table.Add("GreatestOverAHalf", Operation::Quotient, kGreatest, Power(-1));
    table.Add("GreatestOverJustBelowOne", Operation::Quotient, kGreatest,
              Finite('+', kAllOnes, -64));
    table.Add("GreatestPowerOfTwoOverJustBelowOne", Operation::Quotient, Power(16383),
              Finite('+', kAllOnes, -64));
    table.Add("LargeOverSmall", Operation::Quotient, Power(10000), Power(-10000, '-'));
    // Zeros, infinities and NaN.
    table.Add("OneOverZero", Operation::Quotient, one, Finite('+', 0, 0));
    table.Add("NegativeOneOverZero", Operation::Quotient, Negated(one), Finite('+', 0, 0));
    table.Add("OneOverNegativeZero", Operation::Quotient, one, Finite('-', 0, 0));
    table.Add("ZeroOverZero", Operation::Quotient, Finite('+', 0, 0), Finite('-', 0, 0));
    table.Add("InfinityOverInfinity", Operation::Quotient, Infinite('+'), Infinite('-'));
    table.Add("OneOverInfinity", Operation::Quotient, one, Infinite('+'));
    table.Add("NegativeOneOverInfinity", Operation::Quotient, Negated(one), Infinite('+'));
    table.Add("InfinityOverTwo", Operation::Quotient, Infinite('-'), Power(1));
    table.Add("NegativeZeroOverValue", Operation::Quotient, Finite('-', 0, 0), three);
    table.Add("NotANumber", Operation::Quotient, NotANumber(), three);
}

void AddToDouble(Table& table) {
    const auto add = [&table](const std::string& name, RecordedValue x) {
        table.Add(name, Operation::ToDouble, x);
    };
    // A double keeps 53 of the 64 bits: bit 10 of the significand is half its last unit.
    add("TieKeptEven", Near1(kTop | 0x400));
    add("TieKeptOddRoundsUp", Near1(kTop | 0xC00));
    add("NegativeTieKeptOdd", Near1(kTop | 0xC00, '-'));
    add("JustAboveATie", Near1(kTop | 0x401));
    add("JustBelowATie", Near1(kTop | 0x3FF));
    add("TieCarriesIntoTheNextBinade", Near1(0xFFFFFFFFFFFFFC00));
    add("Exact", Near1(0xFFFFFFFFFFFFF800));
    // Overflow: the greatest double is (2^53 - 1) × 2^971; from the halfway point to 2^1024 on,
    // a value rounds to infinity.
    add("GreatestDouble", Finite('+', 0xFFFFFFFFFFFFF800, 960));
    add("TieAboveTheGreatestDoubleOverflows", Finite('+', 0xFFFFFFFFFFFFFC00, 960));
    add("NegativeTieAboveTheGreatestDouble", Finite('-', 0xFFFFFFFFFFFFFC00, 960));
    add("JustBelowTheTieAboveTheGreatestDouble", Finite('+', 0xFFFFFFFFFFFFFBFF, 960));
    add("PowerOfTwoBeyondDoubles", Power(1024));
    add("GreatestExtended", kGreatest);
    add("Infinity", Infinite('+'));
    add("NegativeInfinity", Infinite('-'));
    add("NotANumber", NotANumber());
    // Gradual underflow: the least subnormal double is 2^-1074, the least normal 2^-1022.
    add("LeastSubnormalDouble", Power(-1074));
    add("HalfTheLeastSubnormalIsATieToZero", Power(-1075));
    add("NegativeHalfTheLeastSubnormal", Power(-1075, '-'));
    add("JustAboveHalfTheLeastSubnormal", Finite('+', kTop | 1, -1138));
    add("JustBelowHalfTheLeastSubnormal", Finite('+', kAllOnes, -1139));
    add("QuarterOfTheLeastSubnormal", Power(-1076));
    add("OneAndAHalfSubnormalUnits", Finite('+', 0xC000000000000000, -1137));
    add("TwoAndAHalfSubnormalUnits", Finite('+', 0xA000000000000000, -1136));
    add("ThreeAndAHalfSubnormalUnits", Finite('+', 0xE000000000000000, -1136));
    add("TieUpToTheLeastNormalDouble", Finite('+', 0xFFFFFFFFFFFFF800, -1086));
    add("TieDownBelowTheLeastNormalDouble", Finite('+', 0xFFFFFFFFFFFFE800, -1086));
    add("LeastNormalDouble", Power(-1022));
    add("SubnormalWithStickyBits", Finite('+', 0x9E3779B97F4A7C15, -1100));
    add("NegativeSubnormalWithStickyBits", Finite('-', 0xD1B54A32D192ED03, -1120));
    add("LeastNormalExtendedIsZero", kLeastNormal);
    add("NegativeLeastSubnormalExtendedIsNegativeZero", Negated(kLeastSubnormal));
    add("Zero", Finite('+', 0, 0));
    add("NegativeZero", Finite('-', 0, 0));
}

void AddRoundHalfEven(Table& table) {
    const auto add = [&table](const std::string& name, RecordedValue x) {
        table.Add(name, Operation::RoundHalfEven, x);
    };
    const RecordedValue half = Power(-1);
    add("Half", half);
    add("NegativeHalf", Negated(half));
    add("OneAndAHalf", Near1(0xC000000000000000));
    add("NegativeOneAndAHalf", Near1(0xC000000000000000, '-'));
    add("TwoAndAHalf", Finite('+', 0xA000000000000000, -62));
    add("NegativeTwoAndAHalf", Finite('-', 0xA000000000000000, -62));
    add("JustAboveHalf", Finite('+', kTop | 1, -64));
    add("JustBelowHalf", Finite('+', kAllOnes, -65));
    add("NegativeJustAboveHalf", Finite('-', kTop | 1, -64));
    add("HalfwayAboveAnOddNumber", Finite('+', 0xC0E6000000000000, -50));  // 12345.5
    // The 32-bit bounds: beyond them the result saturates.
    add("Greatest", Finite('+', 0xFFFFFFFE00000000, -33));
    add("TieBelowTheGreatest", Finite('+', 0xFFFFFFFD00000000, -33));
    add("TieAboveTheGreatestSaturates", Finite('+', 0xFFFFFFFF00000000, -33));
    add("TwoToThe31Saturates", Power(31));
    add("JustBelowTwoToThe31", Finite('+', kAllOnes, -33));
    add("Least", Power(31, '-'));
    add("TieAboveTheLeastGoesToTheLeast", Finite('-', 0xFFFFFFFF00000000, -33));
    add("TieAboveTheLeastPlusOne", Finite('-', 0xFFFFFFFD00000000, -33));
    add("TieBelowTheLeastSaturates", Finite('-', 0x8000000080000000, -32));
    add("FarAboveSaturates", Power(40));
    add("FarBelowSaturates", Power(40, '-'));
    add("GreatestExtendedSaturates", kGreatest);
    add("Infinity", Infinite('+'));
    add("NegativeInfinity", Infinite('-'));
    add("NotANumberIsZero", NotANumber());
    add("LeastSubnormal", kLeastSubnormal);
    add("NegativeLeastSubnormal", Negated(kLeastSubnormal));
    add("NegativeZero", Finite('-', 0, 0));
}

void AddCeiling(Table& table) {
    const auto add = [&table](const std::string& name, RecordedValue x) {
        table.Add(name, Operation::Ceiling, x);
    };
    add("NegativeHalfKeepsItsSign", Power(-1, '-'));
    add("JustAboveNegativeOne", Finite('-', kAllOnes, -64));
    add("NegativeLeastSubnormal", Negated(kLeastSubnormal));
    add("LeastSubnormal", kLeastSubnormal);
    add("Half", Power(-1));
    add("One", Near1(kTop));
    add("JustAboveOne", Near1(kTop | 1));
    add("JustBelowNegativeOne", Near1(kTop | 1, '-'));
    add("OneAndAHalf", Near1(0xC000000000000000));
    add("NegativeOneAndAHalf", Near1(0xC000000000000000, '-'));
    add("HalfAboveTwoToThe62", Finite('+', kTop | 1, -1));
    add("HalfBelowTwoToThe63CarriesIntoTheNextBinade", Finite('+', kAllOnes, -1));
    add("NegativeHalfBelowTwoToThe63", Finite('-', kAllOnes, -1));
    add("LastFractionalBinade", Finite('+', kAllOnes, -2));
    add("WholeTwoToThe63PlusOne", Finite('+', kTop | 1, 0));
    add("Greatest", kGreatest);
    add("Zero", Finite('+', 0, 0));
    add("NegativeZero", Finite('-', 0, 0));
    add("Infinity", Infinite('+'));
    add("NegativeInfinity", Infinite('-'));
    add("NotANumber", NotANumber());
}

// FromParts rounds a 64-bit significand only below the least subnormal's place, or beyond the
// greatest value.
void AddFromParts(Table& table) {
    const auto add = [&table](const std::string& name, char sign, std::uint64_t significand,
                              std::int64_t exponent) {
        table.Add(name, Operation::FromParts, Finite(sign, significand, exponent));
    };
    add("LeastSubnormal", '+', 1, -16445);
    add("HalfTheLeastSubnormalIsATieToZero", '+', 1, -16446);
    add("NegativeHalfTheLeastSubnormal", '-', 1, -16446);
    add("OneAndAHalfSubnormalUnits", '+', 3, -16446);
    add("NegativeOneAndAHalfSubnormalUnits", '-', 3, -16446);
    add("TwoAndAHalfSubnormalUnits", '+', 5, -16446);
    add("TieUpToTheLeastNormal", '+', kAllOnes, -16446);
    add("TieDownBelowTheLeastNormal", '+', kAllOnes - 2, -16446);
    add("JustAboveHalfTheLeastSubnormal", '+', kTop | 1, -16509);
    add("TopBitAloneIsHalfTheLeastSubnormal", '+', kTop, -16509);
    add("JustBelowHalfTheLeastSubnormal", '+', kAllOnes, -16510);
    add("StickyBitsBelowTheSubnormalUnit", '+', 0x123456789ABCDEF1, -16450);
    add("FarBelowTheRange", '+', kAllOnes, -20000);
    add("Greatest", '+', kAllOnes, 16320);
    add("GreatestPowerOfTwo", '+', 1, 16383);
    add("PowerOfTwoBeyondTheRange", '+', 1, 16384);
    add("NegativeBeyondTheRange", '-', kTop, 16321);
    add("AllOnesBeyondTheRange", '+', kAllOnes, 16321);
    add("SmallSignificand", '+', 0x2B, 7);
    add("NegativeZero", '-', 0, 100);
}

}  // namespace
}  // namespace caloriva::testing

int main() {
    using namespace caloriva::testing;
    if (!kHardwareIsExtended) {
        std::fprintf(stderr, "this processor has no 80-bit long double to record from\n");
        return 1;
    }
    Table table;
    AddAlignments(table);
    AddSumEdges(table);
    AddProducts(table);
    AddQuotients(table);
    AddToDouble(table);
    AddRoundHalfEven(table);
    AddCeiling(table);
    AddFromParts(table);
    table.Write();
    return 0;
}
