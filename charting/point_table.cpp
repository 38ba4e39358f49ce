#include "charting/point_table.h"

#include <algorithm>
#include <string_view>

#include "numbers/decimal_digits.h"
#include "numbers/number_text.h"

namespace caloriva {
namespace {

// A display text is at most 11 characters; with its tab or line end a cell takes at most 13.
constexpr std::size_t kLongestLine = 5 * 13;

// The slots a table shows. The count never exceeds the history, but a table must not read past it
// whatever it holds.
std::int32_t SlotCount(const SimulationState& state) {
    return std::clamp(state.CalculationCount, 0, SampleHistory::kSlotCount);
}

std::array<double, 5> Fields(const Sample& sample) {
    return {sample.Time, sample.Temperature, sample.Power, sample.SetPoint, sample.Perturbation};
}

void AppendTextLine(std::string& table, const std::array<std::string, 5>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            table.push_back('\t');
        }
        table.append(cells[i]);
    }
    table.append("\r\n");
}

// Text as HTML character data or attribute value.
void AppendEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                html.append("&amp;");
                break;
            case '<':
                html.append("&lt;");
                break;
            case '>':
                html.append("&gt;");
                break;
            case '"':
                html.append("&quot;");
                break;
            default:
                html.push_back(c);
        }
    }
}

void AppendHtmlTextRow(std::string& html, const std::array<std::string, 5>& cells) {
    html.append("<tr>");
    for (const std::string& cell : cells) {
        html.append("<td>");
        AppendEscaped(html, cell);
        html.append("</td>");
    }
    html.append("</tr>\r\n");
}

// The shortest text that reads back to the same double, whatever the process's locale.
void AppendExact(std::string& html, double value) {
    html.append(ShortestText(value));
}

constexpr std::string_view kHtmlStart =
    "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\r\n"
    "<body>\r\n<table>\r\n"
    // An empty cell keeps the row: a row without cells is dropped by some spreadsheets.
    "<tr><td></td></tr>\r\n";
constexpr std::string_view kHtmlEnd = "</table>\r\n</body>\r\n</html>\r\n";
// The opening of a data cell and its longest content: the attributes, two exact values of at most
// 24 characters and a display text of at most 11.
constexpr std::string_view kNumberCell = "<td sdval=\"";
constexpr std::size_t kLongestHtmlCell = 120;

}  // namespace

PointTableHeadings FrenchHeadings() {
    return {"Evolution de la temp\u00e9rature dans une piece",
            {"t", "temp", "puiss", "consigne", "perturb"},
            {"s", "\u00b0C", "W", "\u00b0C", "%"}};
}

std::string PointTable(const SimulationState& state, const PointTableHeadings& headings) {
    const std::int32_t count = SlotCount(state);
    std::string table;
    table.reserve(headings.title.size() + 64 + static_cast<std::size_t>(count) * kLongestLine);
    table.append("\r\n");
    table.append(headings.title);
    table.append("\r\n");
    AppendTextLine(table, headings.names);
    AppendTextLine(table, headings.units);
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        const std::array<double, 5> fields = Fields(state.SampleHistory.Slot(slot));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                table.push_back('\t');
            }
            table.append(RealToText(fields[i]));
        }
        table.append("\r\n");
    }
    return table;
}

std::string PointTableHtml(const SimulationState& state, const PointTableHeadings& headings) {
    const std::int32_t count = SlotCount(state);
    std::string html;
    html.reserve(kHtmlStart.size() + kHtmlEnd.size() + 512 +
                 static_cast<std::size_t>(count) * (5 * kLongestHtmlCell + 16));
    html.append(kHtmlStart);
    html.append("<tr><td>");
    AppendEscaped(html, headings.title);
    html.append("</td></tr>\r\n");
    AppendHtmlTextRow(html, headings.names);
    AppendHtmlTextRow(html, headings.units);
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        html.append("<tr>");
        for (const double value : Fields(state.SampleHistory.Slot(slot))) {
            html.append(kNumberCell);
            AppendExact(html, value);
            // 1033 is the English (United States) language code: the value is read with a point
            // as its decimal separator, whatever the spreadsheet's own locale.
            html.append("\" sdnum=\"1033;0;General\" x:num=\"");
            AppendExact(html, value);
            html.append("\">");
            AppendEscaped(html, RealToText(value));
            html.append("</td>");
        }
        html.append("</tr>\r\n");
    }
    html.append(kHtmlEnd);
    return html;
}

}  // namespace caloriva
