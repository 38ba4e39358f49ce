// The point table's HTML flavour: the same rows and cells as the text table, every data cell
// carrying its recorded value exactly in the attributes spreadsheets read as a number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "charting/point_table.h"
#include "double_bits.h"
#include "engine/initialization.h"
#include "engine/thermal_step.h"
#include "numbers/number_text.h"

namespace caloriva {
namespace {

// Turns the exported HTML back into rows of cells, so that the tests compare texts and attributes
// rather than one long string. Rows does the parsing and ReadBack turns an attribute's text into a
// double again. The states come from a fresh start, two heated steps, or AwkwardHistory, which
// fills the slots with chosen values. Four heading rows come first, so slot n is found in row 3 +
// n.
struct Cell {
    std::map<std::string, std::string> attributes;
    std::string text;
};
using Row = std::vector<Cell>;

// The rows of the document's table, each cell's attributes and text as written.
std::vector<Row> Rows(const std::string& html) {
    // The dot matches no line end, so a row is found only when it is written on one line. The lazy
    // repeat stops at the nearest closing tag; a greedy one would merge all the rows of a line
    // into one.
    static const std::regex row("<tr>(.*?)</tr>");
    // Cell text stops at the first angle bracket and is kept as written, entities included. A cell
    // with markup inside does not match at all and shows up as a missing cell in the size checks.
    static const std::regex cell("<td([^>]*)>([^<]*)</td>");
    // The backslash before the last quote is needed by the raw string, not by the pattern: a
    // closing parenthesis followed directly by a quote would end the literal there.
    static const std::regex attribute(R"(([\w:]+)="([^"]*)\")");
    std::vector<Row> rows;
    for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator();
         ++r) {
        Row cells;
        // The inner iterators keep pointing into the string they search, so the match is copied
        // into a named string that outlives the loop. A temporary would leave them dangling; the
        // same holds for the attributes below.
        const std::string content = (*r)[1];
        for (auto c = std::sregex_iterator(content.begin(), content.end(), cell);
             c != std::sregex_iterator(); ++c) {
            Cell parsed{{}, (*c)[2]};
            const std::string attributes = (*c)[1];
            for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
                 a != std::sregex_iterator(); ++a) {
                parsed.attributes[(*a)[1]] = (*a)[2];
            }
            cells.push_back(parsed);
        }
        rows.push_back(cells);
    }
    return rows;
}

SimulationState StartUp() {
    SimulationState state;
    InitializeSimulation(state);
    return state;
}

// Values whose shortest exact text, or whose display text, is easy to get wrong.
const std::vector<double> kAwkward{
    0.0,
    -0.0,
    -5.0,
    -0.5,
    1e-5,
    -1e-5,
    1e6,
    1e300,
    5e-324,  // the smallest denormal
    std::numeric_limits<double>::max(),
    0.1,
    1.0 / 3.0,
    16.05591234567891,
    16.00005,  // half-way between two four-decimal roundings
    2.00005,
    1234.5,  // half-way between two three-digit roundings
    1225.0,
    0.00996,
    400.0001,
    -1200.0,
    std::nextafter(20.0, 21.0),
    std::nextafter(0.01, 0.0),
};

SimulationState AwkwardHistory() {
    SimulationState state = StartUp();
    // The count decides how many rows are exported, so it equals the number of values: one slot
    // for each of the 22.
    state.CalculationCount = static_cast<std::int32_t>(kAwkward.size());
    for (std::size_t i = 0; i < kAwkward.size(); ++i) {
        // Slots are numbered from 1, the values from 0. The reference lets the assignment below
        // write into the history itself.
        Sample& sample = state.SampleHistory.Slot(static_cast<std::int32_t>(i) + 1);
        // Each value once in every column, so that no column is read differently.
        sample = {kAwkward[i], kAwkward[(i + 1) % kAwkward.size()],
                  kAwkward[(i + 2) % kAwkward.size()], kAwkward[(i + 3) % kAwkward.size()],
                  kAwkward[(i + 4) % kAwkward.size()]};
    }
    return state;
}

// The C library's reader, correctly rounded everywhere the tests run (the browser's standard
// library has no floating-point std::from_chars); the test never changes the C locale. The whole
// text must be read; a subnormal may set ERANGE, so errno tells nothing here.
double ReadBack(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Both sides are addresses: a trailing blank, unit or comma leaves end short of the text's
    // end. EXPECT is used because ASSERT cannot return from a function that gives back a value.
    EXPECT_EQ(end, text.c_str() + text.size()) << text;
    return value;
}

TEST(PointTableHtml, FillsTheCellsOfTheTextTable) {
    SimulationState state = StartUp();
    // One slot more than the steps made below, so that the third data row comes from a slot no
    // step has filled.
    state.CalculationCount = 3;
    state.HeaterEnabled = 1;
    for (int i = 0; i < 2; ++i) {
        // The result is stored back so that the second step starts from the new temperature; the
        // rows expected below show 16 and then 16.0559.
        state.InteriorTemperature = StepSimulation(state, state.SetPoint);
    }
    const std::vector<Row> rows = Rows(PointTableHtml(state));
    ASSERT_EQ(rows.size(), 4U + 3U);
    // The blank first line of the text table becomes a row with one empty cell, which keeps row
    // numbers equal in both flavours.
    ASSERT_EQ(rows[0].size(), 1U);
    EXPECT_EQ(rows[0][0].text, "");
    ASSERT_EQ(rows[1].size(), 1U);
    EXPECT_EQ(rows[1][0].text, "Evolution de la temp\xC3\xA9rature dans une piece");
    const std::vector<std::string> names{"t", "temp", "puiss", "consigne", "perturb"};
    const std::vector<std::string> units{"s",
                                         "\xC2\xB0"
                                         "C",
                                         "W",
                                         "\xC2\xB0"
                                         "C",
                                         "%"};
    for (std::size_t column = 0; column < 5; ++column) {
        EXPECT_EQ(rows[2][column].text, names[column]);
        EXPECT_EQ(rows[3][column].text, units[column]);
        // Headings are text: no number attached.
        EXPECT_TRUE(rows[2][column].attributes.empty());
        EXPECT_TRUE(rows[3][column].attributes.empty());
    }
    // The leading blank of the scientific form belongs to the cell's text and must survive in the
    // HTML too.
    const std::vector<std::vector<std::string>> shown{{"10", "16", " 1.2E3", "20", "0"},
                                                      {"20", "16.0559", " 1.2E3", "20", "0"},
                                                      {"30", "0", "0", "0", "0"}};
    for (std::size_t line = 0; line < shown.size(); ++line) {
        const Row& row = rows[4 + line];
        ASSERT_EQ(row.size(), 5U) << "data row " << line;
        for (std::size_t column = 0; column < 5; ++column) {
            const Cell& cell = row[column];
            EXPECT_EQ(cell.text, shown[line][column]) << line << ", " << column;
            // Exactly sdval, sdnum and x:num; the count catches an extra attribute that the
            // lookups below would pass over.
            EXPECT_EQ(cell.attributes.size(), 3U) << line << ", " << column;
            EXPECT_EQ(cell.attributes.at("sdnum"), "1033;0;General");
            // Both names must carry the same text. A missing attribute makes at() throw, which
            // fails the test instead of comparing empty strings.
            EXPECT_EQ(cell.attributes.at("sdval"), cell.attributes.at("x:num"));
        }
    }
    // Full precision, not the display's rounding.
    EXPECT_EQ(ReadBack(rows[5][1].attributes.at("sdval")), state.SampleHistory.Slot(2).Temperature);
    EXPECT_NE(rows[5][1].attributes.at("sdval"), "16.0559");
}

TEST(PointTableHtml, DeclaresItsCharsetAndTheNamespaceOfItsAttributes) {
    const std::string html = PointTableHtml(StartUp());
    EXPECT_NE(html.find("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"),
              std::string::npos);
    EXPECT_NE(html.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
              std::string::npos);
    // The charset has to be known before the first accented letter of the table is read.
    EXPECT_LT(html.find("charset"), html.find("<table>"));
    // Nine characters: seven for the closing tag and two for CR LF, so nothing may follow the
    // document's end.
    EXPECT_EQ(html.substr(html.size() - 9), "</html>\r\n");
}

TEST(PointTableHtml, EveryExactValueReadsBackToTheRecordedDouble) {
    const SimulationState state = AwkwardHistory();
    const std::vector<Row> rows = Rows(PointTableHtml(state));
    ASSERT_EQ(rows.size(), 4 + kAwkward.size());
    for (std::int32_t slot = 1; slot <= state.CalculationCount; ++slot) {
        const Sample& sample = state.SampleHistory.Slot(slot);
        // In the order of the table's columns, so that one index serves both the recorded values
        // and the cells.
        const double recorded[] = {sample.Time, sample.Temperature, sample.Power, sample.SetPoint,
                                   sample.Perturbation};
        const Row& row = rows[3 + static_cast<std::size_t>(slot)];
        ASSERT_EQ(row.size(), 5U);
        for (std::size_t column = 0; column < 5; ++column) {
            const Cell& cell = row[column];
            for (const char* name : {"sdval", "x:num"}) {
                const std::string& exact = cell.attributes.at(name);
                // Bit for bit, so that -0 and 0 differ too.
                EXPECT_EQ(caloriva::testing::BitsOfDouble(ReadBack(exact)),
                          caloriva::testing::BitsOfDouble(recorded[column]))
                    << name << "=\"" << exact << "\" for " << recorded[column];
                // A locale's decimal comma would read as two numbers.
                EXPECT_EQ(exact.find(','), std::string::npos) << exact;
            }
            // The visible text may round where the attributes may not, so it is checked against
            // the display conversion of the same double.
            EXPECT_EQ(cell.text, RealToText(recorded[column]));
        }
    }
}

TEST(PointTableHtml, WholeHistoryHasOneRowPerSlot) {
    SimulationState state = StartUp();
    state.CalculationCount = 1000;
    const std::vector<Row> rows = Rows(PointTableHtml(state));
    ASSERT_EQ(rows.size(), 1004U);
    // Slot 1000 has the time 10000. This fixes the spelling as well as the value: 1e+04 would read
    // back to the same double and still fail here.
    EXPECT_EQ(rows.back()[0].attributes.at("sdval"), "10000");
    EXPECT_EQ(rows.back()[0].text, " 1E4");
}

TEST(PointTableHeadings, GivenHeadingsReplaceTheFrenchOnesInBothFlavours) {
    SimulationState state = StartUp();
    state.CalculationCount = 2;
    // The title holds the three characters that HTML must escape and plain text must not, so one
    // set of headings tests both flavours.
    const PointTableHeadings english{"Temperature <in> a room & more",
                                     {"t", "temp", "power", "set point", "window"},
                                     {"s",
                                      "\xC2\xB0"
                                      "C",
                                      "W",
                                      "\xC2\xB0"
                                      "C",
                                      "%"}};
    // The whole table is compared, so the title's special characters must come through untouched
    // and no French heading may remain.
    EXPECT_EQ(PointTable(state, english),
              "\r\nTemperature <in> a room & more\r\n"
              "t\ttemp\tpower\tset point\twindow\r\n"
              "s\t\xC2\xB0"
              "C\tW\t\xC2\xB0"
              "C\t%\r\n"
              "10\t0\t0\t0\t0\r\n"
              "20\t0\t0\t0\t0\r\n");
    const std::string html = PointTableHtml(state, english);
    // Each special character must be escaped once. Replacing the ampersand after the angle
    // brackets would escape the ampersands of their entities again and fail here.
    EXPECT_NE(html.find("<tr><td>Temperature &lt;in&gt; a room &amp; more</td></tr>"),
              std::string::npos);
    // Neighbouring cells of the heading row, with nothing between them and no attributes.
    EXPECT_NE(html.find("<td>set point</td><td>window</td>"), std::string::npos);
}

}  // namespace
}  // namespace caloriva
