#include "ui/instruments/seven_segment_display.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>

#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

// One digit's cell and the spacing around the row of cells, in the display's drawing space.
constexpr double kCellWidth = 18.0;
constexpr double kCellHeight = 37.0;
constexpr double kCellGap = 3.0;
constexpr double kSideMargin = 4.0;
constexpr double kTopMargin = 6.0;
constexpr double kThickness = 4.0;
// Unlit space between neighbouring segments, so each one reads as its own bar.
constexpr double kJoint = 0.8;

const QColor kBackground(0, 0, 0);

// Gaps lie only between cells, one fewer than the digits: four digits give 8 + 72 + 9 = 89 wide
// and 12 + 37 = 49 high.
QSizeF DesignSize(int digitCount) {
    return QSizeF(2.0 * kSideMargin + digitCount * kCellWidth + (digitCount - 1) * kCellGap,
                  2.0 * kTopMargin + kCellHeight);
}

// A bar with pointed ends between two points on its centre line.
QPolygonF Segment(QPointF from, QPointF to) {
    const double half = kThickness / 2.0;
    // The exact comparison works because callers pass the same y for both ends of a horizontal
    // bar. Points must run left to right or top to bottom, since the shoulders are set inwards by
    // adding at the start and subtracting at the end.
    if (from.y() == to.y()) {
        return QPolygonF{
            from, {from.x() + half, from.y() - half}, {to.x() - half, to.y() - half},
            to,   {to.x() - half, to.y() + half},     {from.x() + half, from.y() + half}};
    }
    return QPolygonF{from, {from.x() + half, from.y() + half}, {to.x() + half, to.y() - half},
                     to,   {to.x() - half, to.y() - half},     {from.x() - half, from.y() + half}};
}

// Segments a to g of a cell whose top-left corner is at the origin.
std::array<QPolygonF, 7> CellSegments() {
    const double half = kThickness / 2.0;
    const double left = half;
    const double right = kCellWidth - half;
    const double top = half;
    const double middle = kCellHeight / 2.0;
    const double bottom = kCellHeight - half;
    // Pulling both ends in keeps the tips apart at corners: segment a ends at (15.2, 2) and b
    // starts at (16, 2.8).
    const double j = kJoint;
    // The order must match the bits of SegmentMask(), because PaintDigit() uses the array index as
    // the bit number.
    return {
        Segment({left + j, top}, {right - j, top}),         // a
        Segment({right, top + j}, {right, middle - j}),     // b
        Segment({right, middle + j}, {right, bottom - j}),  // c
        Segment({left + j, bottom}, {right - j, bottom}),   // d
        Segment({left, middle + j}, {left, bottom - j}),    // e
        Segment({left, top + j}, {left, middle - j}),       // f
        Segment({left + j, middle}, {right - j, middle}),   // g
    };
}

// To a screen reader, static text: the figures shown, read-only.
class DisplayAccessible final : public ReadOutAccessible {
  public:
    explicit DisplayAccessible(SevenSegmentDisplay* display)
        : ReadOutAccessible(display, QAccessible::StaticText) {}
};

}  // namespace

SevenSegmentDisplay::SevenSegmentDisplay(QWidget* parent) : QWidget(parent) {
    UseAccessibleInterface<SevenSegmentDisplay, DisplayAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Afficheur"));
    SetAccessibleValue(*this, value_);
}

void SevenSegmentDisplay::setValue(int value) {
    // Clamped before the comparison, so 12000 sent to a four-digit display already at 9999 emits
    // nothing.
    value = std::clamp(value, LowestShown(digitCount_), HighestShown(digitCount_));
    if (value == value_) {
        return;
    }
    value_ = value;
    SetAccessibleValue(*this, value_);
    update();
    emit valueChanged(value_);
}

void SevenSegmentDisplay::setDigitCount(int count) {
    count = std::clamp(count, 1, kMostDigits);
    if (count == digitCount_) {
        return;
    }
    // Stored before setValue(), which clamps against it: going from four digits to two turns 1234
    // into 99 and emits valueChanged(). If the value still fits, setValue() returns early, hence
    // the separate update() here.
    digitCount_ = count;
    updateGeometry();
    update();
    setValue(value_);
}

void SevenSegmentDisplay::setSegmentColors(const QColor& dim, const QColor& lit) {
    if (dim == dim_ && lit == lit_) {
        return;
    }
    dim_ = dim;
    lit_ = lit;
    update();
}

QSize SevenSegmentDisplay::sizeHint() const {
    return RoundedSize(DesignSize(digitCount_));
}

QSize SevenSegmentDisplay::minimumSizeHint() const {
    return RoundedSize(DesignSize(digitCount_) / 2.0);
}

int SevenSegmentDisplay::LowestShown(int digitCount) {
    int lowest = 0;
    // Starts at 1 because the minus sign uses up one place: four digits give 0, -9, -99, -999, and
    // a single digit allows no negative number.
    for (int place = 1; place < std::clamp(digitCount, 1, kMostDigits); ++place) {
        lowest = lowest * 10 - 9;
    }
    return lowest;
}

int SevenSegmentDisplay::HighestShown(int digitCount) {
    int highest = 0;
    // Appends a 9 for each place; the nine places of kMostDigits give 999999999, which still fits
    // a 32-bit int.
    for (int place = 0; place < std::clamp(digitCount, 1, kMostDigits); ++place) {
        highest = highest * 10 + 9;
    }
    return highest;
}

QString SevenSegmentDisplay::DigitsText(int value, int digitCount) {
    digitCount = std::clamp(digitCount, 1, kMostDigits);
    // After this clamp the number is never longer than the row, so the text has exactly digitCount
    // characters, as the indexing in paintEvent() requires.
    value = std::clamp(value, LowestShown(digitCount), HighestShown(digitCount));
    return QString::number(value).rightJustified(digitCount, QLatin1Char(' '));
}

std::uint8_t SevenSegmentDisplay::SegmentMask(QChar character) {
    //                                        0     1     2     3     4     5     6     7     8
    static constexpr std::array<std::uint8_t, 10> kDigits{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (character == QLatin1Char('-')) {
        return 0x40;
    }
    // digitValue() is -1 for anything but a digit, so a blank gets mask 0 and all its segments
    // stay dim.
    const int digit = character.digitValue();
    return digit >= 0 && digit <= 9 ? kDigits[static_cast<std::size_t>(digit)] : 0;
}

void SevenSegmentDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    FitDesignToWidget(painter, DesignSize(digitCount_), size(), kBackground);
    const QString text = DigitsText(value_, digitCount_);
    for (int place = 0; place < digitCount_; ++place) {
        // Cells start 21 units apart, so the third one begins at x = 4 + 2 * 21 = 46.
        const QPointF origin(kSideMargin + place * (kCellWidth + kCellGap), kTopMargin);
        PaintDigit(painter, origin, SegmentMask(text.at(place)));
    }
}

void SevenSegmentDisplay::PaintDigit(QPainter& painter, QPointF origin, std::uint8_t mask) const {
    // Restored at the end so that one digit's translation does not add to the next.
    painter.save();
    painter.translate(origin);
    painter.setPen(Qt::NoPen);
    const std::array<QPolygonF, 7> segments = CellSegments();
    for (std::size_t segment = 0; segment < segments.size(); ++segment) {
        painter.setBrush((mask >> segment) & 1U ? lit_ : dim_);
        painter.drawPolygon(segments[segment]);
    }
    painter.restore();
}

}  // namespace caloriva
