#include "ui/instruments/needle_meter.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "fonts/layout_fonts.h"
#include "numbers/rounding.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

// The meter's drawing space: a bevelled frame around a black face, and a dial whose pivot lies
// below the face so that only the upper part of a long needle shows, as on panel meters.
constexpr QSizeF kDesignSize(169.0, 81.0);
constexpr QRectF kOuterFrame(0.0, 0.0, 169.0, 81.0);
// The outer bevel covers 0 to 2, plain frame color 2 to 4, and this frame's own bevel 4 to 6,
// where the face begins.
constexpr QRectF kInnerFrame(4.0, 4.0, 161.0, 73.0);
constexpr double kBevelWidth = 2.0;
constexpr QRectF kFace(6.0, 6.0, 157.0, 69.0);
// Centred across the design and 30 units below the face's lower edge at 75, so the top of the band
// comes to 105 - 80 = 25.
constexpr QPointF kPivot(84.5, 105.0);
constexpr double kBandInner = 77.0;
constexpr double kBandOuter = 80.0;
constexpr double kTickOuter = 76.0;
constexpr double kSmallTickLength = 3.0;
constexpr double kMediumTickLength = 5.0;
constexpr double kLongTickLength = 8.0;
constexpr double kLabelRadius = 88.0;
// Upright, the needle starts at y = 65, inside the face; at 45 degrees it starts near 76.7, just
// below it, and the clip trims it.
constexpr double kNeedleStart = 40.0;
constexpr double kNeedleEnd = 78.0;
constexpr double kCaptionCentre = 64.0;
constexpr int kTextPixelSize = 11;
// Long graduations every tenth of the scale, medium ones every twentieth, figures every fifth,
// as far as the number of ticks allows.
constexpr int kLongTickParts = 10;
constexpr int kMediumTickParts = 20;
constexpr int kLabelParts = 5;

const QColor kFrameColor(192, 192, 192);
const QColor kFaceColor(0, 0, 0);
const QColor kTextColor(192, 192, 192);
// The many small graduations in a darker grey, so that the long ones stand out.
const QColor kSmallTickColor(128, 128, 128);
const QColor kNeedleColor(255, 255, 255);
const QColor kSafeBand(0, 192, 0);
const QColor kWarningBand(255, 255, 0);
const QColor kDangerBand(255, 0, 0);

QFont TextFont() {
    QFont font = LayoutFont(QStringLiteral("Arial"));
    // In design units: the painter's transform scales the text along with the rest of the dial.
    font.setPixelSize(kTextPixelSize);
    return font;
}

// Point at a radius from the pivot along a needle angle (degrees from vertical).
QPointF OnDial(double angleDegrees, double radius) {
    const double radians = angleDegrees * std::numbers::pi / 180.0;
    // Zero degrees points straight up, and y grows downwards, hence the minus sign. At -45 degrees
    // and radius 80 the point is about (27.9, 48.4).
    return kPivot + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// Angle of a fraction of the scale, 0 at the minimum and 1 at the maximum.
double FractionAngle(double fraction) {
    return NeedleMeter::kHalfSweepDegrees * (2.0 * fraction - 1.0);
}

// To a screen reader, a level: the needle's position within the scale.
class MeterAccessible final : public LevelAccessible {
  public:
    explicit MeterAccessible(NeedleMeter* meter) : LevelAccessible(meter), meter_(*meter) {}

    QVariant currentValue() const override { return meter_.position(); }
    QVariant minimumValue() const override { return meter_.minimum(); }
    QVariant maximumValue() const override { return meter_.maximum(); }

  private:
    // Qt drops the interface when the widget goes, so the widget outlives this reference.
    const NeedleMeter& meter_;
};

}  // namespace

NeedleMeter::NeedleMeter(QWidget* parent) : QWidget(parent) {
    UseAccessibleInterface<NeedleMeter, MeterAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Cadran"));
    SetAccessibleValue(*this, position_);
}

void NeedleMeter::setRange(int minimum, int maximum) {
    if (minimum >= maximum || (minimum == minimum_ && maximum == maximum_)) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    // The figures come from the range, and so does the needle's angle in the kept readings:
    // position 50 stands upright in 0 to 100 but at -22.5 degrees in 0 to 200.
    ForgetDial();
    update();
    // The new limits must be stored first. Narrowing 0 to 100 down to 0 to 50 with the position at
    // 80 moves it to 50 and emits the signal.
    const int clamped = std::clamp(position_, minimum_, maximum_);
    if (clamped != position_) {
        position_ = clamped;
        SetAccessibleValue(*this, position_);
        emit positionChanged(position_);
    }
}

void NeedleMeter::setPosition(int position) {
    // Clamped before the comparison, so a request beyond the end where the needle already rests
    // changes and emits nothing.
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_) {
        return;
    }
    position_ = position;
    SetAccessibleValue(*this, position_);
    QAccessibleValueChangeEvent accessibleChange(this, position_);
    QAccessible::updateAccessibility(&accessibleChange);
    update();
    emit positionChanged(position_);
}

void NeedleMeter::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    setAccessibleName(caption_);
    ForgetDial();
    update();
}

void NeedleMeter::setBandPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == bandPercent_) {
        return;
    }
    bandPercent_ = percent;
    ForgetDial();
    update();
}

void NeedleMeter::setTickCount(int count) {
    // PaintGraduations divides by the count less one, so fewer than two marks would mean a
    // division by zero.
    count = std::max(count, 2);
    if (count == tickCount_) {
        return;
    }
    tickCount_ = count;
    ForgetDial();
    update();
}

QSize NeedleMeter::sizeHint() const {
    return RoundedSize(kDesignSize);
}

QSize NeedleMeter::minimumSizeHint() const {
    return RoundedSize(kDesignSize / 2.0);
}

double NeedleMeter::NeedleAngle(int position, int minimum, int maximum) {
    if (minimum >= maximum) {
        // An empty or reversed range has no fractions; the needle rests at the minimum's end.
        return -kHalfSweepDegrees;
    }
    const int clamped = std::clamp(position, minimum, maximum);
    // In doubles: the difference of two extreme ints does not fit an int.
    const double fraction =
        (static_cast<double>(clamped) - minimum) / (static_cast<double>(maximum) - minimum);
    // Position 75 in 0 to 100 gives the fraction 0.75 and an angle of 45 * (1.5 - 1) = 22.5
    // degrees.
    return FractionAngle(fraction);
}

void NeedleMeter::paintEvent(QPaintEvent* /*event*/) {
    // Only the needle moves: the pictures are kept in the device's own pixels, so copying one
    // gives exactly the pixels of painting it.
    const QPixmap& reading = Reading();
    QPainter painter(this);
    painter.drawPixmap(0, 0, reading);
}

const QPixmap& NeedleMeter::Reading() {
    // Must come before the search: after a change of size or density, Dial throws away the
    // readings, which would otherwise still match by position.
    const QPixmap& dial = Dial();
    for (const Picture& reading : readings_) {
        // An empty slot holds position 0 too, so the position alone would match a picture that was
        // never drawn.
        if (!reading.pixels.isNull() && reading.position == position_) {
            return reading.pixels;
        }
    }
    Picture& reading = readings_[olderReading_];
    // The slots are refilled in turn, whichever was shown last. After drawing 0 and then 100, a
    // reading of 50 replaces the one for 0.
    olderReading_ = 1 - olderReading_;
    reading.position = position_;
    // Painting on a copy keeps the dial free of needles for the next reading.
    reading.pixels = dial.copy();
    reading.pixels.setDevicePixelRatio(dial.devicePixelRatio());
    QPainter painter(&reading.pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transform saved with the dial puts the needle exactly over its graduations. It has to be
    // set before the clip, which is given in design units.
    painter.setTransform(dialTransform_);
    painter.setClipRect(kFace);
    PaintNeedle(painter);
    return reading.pixels;
}

const QPixmap& NeedleMeter::Dial() {
    if (!FitsWidget(dial_, *this)) {
        // The readings are copies of the outgoing dial, so they go with it.
        ForgetDial();
        dial_ = WidgetPicture(*this, kFrameColor);
        // Lives only inside this block, so painting on the picture has ended before Reading copies
        // it.
        QPainter painter(&dial_);
        painter.setRenderHint(QPainter::Antialiasing);
        FitDesignToWidget(painter, kDesignSize, size(), kFrameColor);
        dialTransform_ = painter.transform();
        PaintFrame(painter);
        // Set only after the frame is painted, since the frame lies outside the face.
        painter.setClipRect(kFace);
        PaintBands(painter);
        PaintGraduations(painter);
    }
    return dial_;
}

void NeedleMeter::ForgetDial() {
    dial_ = QPixmap();
    readings_ = {};
}

void NeedleMeter::PaintFrame(QPainter& painter) const {
    DrawBevel(painter, kOuterFrame, kBevelWidth, BevelLight(), BevelDark());
    // The colors are swapped against the outer frame, so the face looks sunk into a raised
    // surround.
    DrawBevel(painter, kInnerFrame, kBevelWidth, BevelDark(), BevelLight());
    painter.fillRect(kFace, kFaceColor);
}

void NeedleMeter::PaintBands(QPainter& painter) const {
    // At 60 percent, green ends at 0.6 (9 degrees) and yellow at 0.8 (27 degrees); red takes the
    // rest.
    const double split = bandPercent_ / 100.0;
    // The warning band takes the first half of what lies above the split, danger the rest.
    const double danger = split + (1.0 - split) / 2.0;
    const auto band = [&painter](double from, double to, const QColor& color) {
        // At 0 percent the green band is empty, at 100 percent the other two are.
        if (!(to > from)) {
            return;
        }
        // Qt's arcs count degrees counter-clockwise from three o'clock.
        const double start = 90.0 - FractionAngle(from);
        // Negative because the scale runs clockwise: the green band up to 0.6 starts at 135 and
        // sweeps -54 degrees.
        const double sweep = -(FractionAngle(to) - FractionAngle(from));
        const QRectF outer(kPivot.x() - kBandOuter, kPivot.y() - kBandOuter, 2.0 * kBandOuter,
                           2.0 * kBandOuter);
        const QRectF inner(kPivot.x() - kBandInner, kPivot.y() - kBandInner, 2.0 * kBandInner,
                           2.0 * kBandInner);
        QPainterPath path;
        path.arcMoveTo(outer, start);
        path.arcTo(outer, start, sweep);
        // Going back along the inner arc makes a ring segment: arcTo joins the two arcs with a
        // straight edge, and closing the path adds the other.
        path.arcTo(inner, start + sweep, -sweep);
        path.closeSubpath();
        painter.fillPath(path, color);
    };
    band(0.0, split, kSafeBand);
    band(split, danger, kWarningBand);
    band(danger, 1.0, kDangerBand);
}

void NeedleMeter::PaintGraduations(QPainter& painter) const {
    painter.save();
    const QPen pen(kTextColor, 1.0, Qt::SolidLine, Qt::FlatCap);
    const QPen smallPen(kSmallTickColor, 1.0, Qt::SolidLine, Qt::FlatCap);
    const QFont font = TextFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const int intervals = tickCount_ - 1;
    // Marks fall on a division only if it splits the intervals evenly. With 61 ticks there are 60
    // intervals: every 6th mark is long, every 3rd medium and every 12th has a figure. With 50
    // intervals, twentieths don't fit and no mark is medium.
    const auto marksPart = [intervals](int index, int parts) {
        return intervals % parts == 0 && (index * parts) % intervals == 0;
    };
    for (int index = 0; index <= intervals; ++index) {
        const double fraction = static_cast<double>(index) / intervals;
        const double angle = FractionAngle(fraction);
        const bool isEnd = index == 0 || index == intervals;
        double length = kSmallTickLength;
        // The ends are long whatever the count. Tenths are tested before twentieths, because each
        // tenth is also a twentieth when both divide the scale.
        if (isEnd || marksPart(index, kLongTickParts)) {
            length = kLongTickLength;
        } else if (marksPart(index, kMediumTickParts)) {
            length = kMediumTickLength;
        }
        painter.setPen(length == kSmallTickLength ? smallPen : pen);
        painter.drawLine(OnDial(angle, kTickOuter - length), OnDial(angle, kTickOuter));
        if (isEnd || marksPart(index, kLabelParts)) {
            const double value = minimum_ + fraction * (static_cast<double>(maximum_) - minimum_);
            const QString text = QString::number(RoundHalfEven(value));
            painter.setPen(pen);
            const QSizeF box(metrics.horizontalAdvance(text) + 1.0, metrics.height());
            // Figures towards the ends stand further out, so that their inner corner, not their
            // centre, keeps clear of the band.
            const double radians = angle * std::numbers::pi / 180.0;
            // An upright figure stays at radius 88; one 20 units wide at 45 degrees moves out to
            // about 95.
            const QPointF centre =
                OnDial(angle, kLabelRadius + std::abs(std::sin(radians)) * box.width() / 2.0);
            painter.drawText(QRectF(centre - QPointF(box.width(), box.height()) / 2.0, box),
                             Qt::AlignCenter, text);
        }
    }
    painter.setPen(pen);
    painter.drawText(QRectF(kFace.left(), kCaptionCentre - metrics.height() / 2.0, kFace.width(),
                            metrics.height()),
                     Qt::AlignCenter, caption_);
    painter.restore();
}

void NeedleMeter::PaintNeedle(QPainter& painter) const {
    painter.save();
    const double angle = NeedleAngle(position_, minimum_, maximum_);
    painter.setPen(QPen(kNeedleColor, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(OnDial(angle, kNeedleStart), OnDial(angle, kNeedleEnd));
    painter.restore();
}

}  // namespace caloriva
