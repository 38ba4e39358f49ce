#include "ui/instruments/thermometer_gauge.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "fonts/layout_fonts.h"
#include "numbers/rounding.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

// The gauge's drawing space; the widget scales it to its own size. One-pixel lines lie on
// half-pixel coordinates so that they cover whole pixels at the design size; 135 rows give
// the −5 to 40 scale three rows a degree.
constexpr QSizeF kDesignSize(97.0, 193.0);
constexpr ThermometerGauge::ScaleSpan kScaleSpan{14.5, 149.5};
constexpr double kTubeAxis = 34.0;
constexpr double kTubeTop = 6.0;
constexpr double kGlassHalfWidth = 5.5;
constexpr double kMercuryHalfWidth = 3.0;
constexpr QPointF kBulbCentre(kTubeAxis, 172.0);
constexpr double kBulbGlassRadius = 11.0;
constexpr double kBulbMercuryRadius = 8.0;
// From the tube's axis to the scale line, and the lengths of the two kinds of graduation, which
// reach from the line back towards the tube; the figures stand on the other side of the line.
constexpr double kScaleOffset = 25.0;
constexpr double kLabelledLength = 14.0;
constexpr double kSmallLength = 8.0;
constexpr double kLabelGap = 3.0;
constexpr int kLabelPixelSize = 13;
// Past this many graduations the scale would be a solid block; they are not drawn at all.
constexpr double kMostGraduations = 1000.0;

const QColor kBackground(192, 192, 192);
const QColor kMercury(255, 0, 0);
const QColor kGlass(255, 255, 255);
const QColor kGlassShade(214, 214, 214);
const QColor kGlassEdge(96, 96, 96);

QPainterPath GlassOutline() {
    QPainterPath glass;
    glass.addRoundedRect(QRectF(kTubeAxis - kGlassHalfWidth, kTubeTop, 2.0 * kGlassHalfWidth,
                                kBulbCentre.y() - kTubeTop),
                         kGlassHalfWidth, kGlassHalfWidth);
    glass.addEllipse(kBulbCentre, kBulbGlassRadius, kBulbGlassRadius);
    return glass.simplified();
}

QFont LabelFont() {
    QFont font = LayoutFont(QStringLiteral("Arial"));
    font.setPixelSize(kLabelPixelSize);
    return font;
}

// To a screen reader, a level: the temperature within the scale.
class GaugeAccessible final : public LevelAccessible {
  public:
    explicit GaugeAccessible(ThermometerGauge* gauge) : LevelAccessible(gauge), gauge_(*gauge) {}

    QVariant currentValue() const override { return gauge_.value(); }
    QVariant minimumValue() const override { return gauge_.minimum(); }
    QVariant maximumValue() const override { return gauge_.maximum(); }

  private:
    // Qt drops the interface when the widget goes, so the widget outlives this reference.
    const ThermometerGauge& gauge_;
};

}  // namespace

ThermometerGauge::ThermometerGauge(QWidget* parent) : QWidget(parent), glass_(GlassOutline()) {
    UseAccessibleInterface<ThermometerGauge, GaugeAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Thermomètre"));
    SetAccessibleValue(*this, value_);
}

void ThermometerGauge::setMinimum(double minimum) {
    setRange(minimum, maximum_);
}

void ThermometerGauge::setMaximum(double maximum) {
    setRange(minimum_, maximum);
}

void ThermometerGauge::setRange(double minimum, double maximum) {
    if (!(minimum < maximum) || !std::isfinite(minimum) || !std::isfinite(maximum)) {
        return;
    }
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    update();
    emit rangeChanged(minimum_, maximum_);
}

void ThermometerGauge::setValue(double value) {
    // NaN would compare unequal to itself and make every call a change.
    if (std::isnan(value)) {
        value = minimum_;
    }
    if (value == value_) {
        return;
    }
    value_ = value;
    SetAccessibleValue(*this, value_);
    QAccessibleValueChangeEvent accessibleChange(this, value_);
    QAccessible::updateAccessibility(&accessibleChange);
    update();
    emit valueChanged(value_);
}

void ThermometerGauge::setStep(double step) {
    if (!(step > 0.0) || step == step_) {
        return;
    }
    step_ = step;
    update();
}

void ThermometerGauge::setSmallStep(double smallStep) {
    if (!(smallStep > 0.0) || smallStep == smallStep_) {
        return;
    }
    smallStep_ = smallStep;
    update();
}

QSize ThermometerGauge::sizeHint() const {
    return RoundedSize(kDesignSize);
}

QSize ThermometerGauge::minimumSizeHint() const {
    return RoundedSize(kDesignSize / 2.0);
}

double ThermometerGauge::ValueToRow(double value, double minimum, double maximum, ScaleSpan span) {
    if (!(minimum < maximum)) {
        return span.bottom;
    }
    const double fraction = std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
    return span.bottom + fraction * (span.top - span.bottom);
}

std::vector<double> ThermometerGauge::GraduationValues(double minimum, double maximum,
                                                       double step) {
    std::vector<double> values;
    if (!(step > 0.0) || !(minimum <= maximum)) {
        return values;
    }
    // Counting steps instead of adding them up keeps 40 from becoming 39.99999.
    const double count = std::floor((maximum - minimum) / step + 1e-9);
    if (!(count < kMostGraduations)) {
        return values;
    }
    for (int k = 0; k <= static_cast<int>(count); ++k) {
        values.push_back(minimum + k * step);
    }
    return values;
}

void ThermometerGauge::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    FitDesignToWidget(painter, kDesignSize, size(), kBackground);
    PaintTube(painter);
    PaintScale(painter);
}

void ThermometerGauge::PaintTube(QPainter& painter) const {
    painter.save();
    // Rounded glass: brightest along the middle, greying towards the edges.
    QLinearGradient shine(kTubeAxis - kBulbGlassRadius, 0.0, kTubeAxis + kBulbGlassRadius, 0.0);
    shine.setColorAt(0.0, kGlassShade);
    shine.setColorAt(0.4, kGlass);
    shine.setColorAt(1.0, kGlassShade);
    painter.setPen(QPen(kGlassEdge, 1.0));
    painter.setBrush(shine);
    painter.drawPath(glass_);

    // The column ends on the whole pixel row of its graduation.
    const double top = ValueToRow(value_, minimum_, maximum_, kScaleSpan) - 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMercury);
    painter.drawRect(
        QRectF(kTubeAxis - kMercuryHalfWidth, top, 2.0 * kMercuryHalfWidth, kBulbCentre.y() - top));
    painter.drawEllipse(kBulbCentre, kBulbMercuryRadius, kBulbMercuryRadius);
    painter.restore();
}

void ThermometerGauge::PaintScale(QPainter& painter) const {
    painter.save();
    const double line = kTubeAxis + kScaleOffset + 0.5;
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line, kScaleSpan.top), QPointF(line, kScaleSpan.bottom));

    const auto row = [this](double value) {
        return ValueToRow(value, minimum_, maximum_, kScaleSpan);
    };
    const auto onLabelledStep = [this](double value) {
        return std::abs(std::remainder(value - minimum_, step_)) < 1e-9 * step_;
    };
    for (const double value : GraduationValues(minimum_, maximum_, smallStep_)) {
        if (!onLabelledStep(value)) {
            painter.drawLine(QPointF(line - kSmallLength, row(value)), QPointF(line, row(value)));
        }
    }

    const QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (const double value : GraduationValues(minimum_, maximum_, step_)) {
        const double y = row(value);
        painter.drawLine(QPointF(line - kLabelledLength, y), QPointF(line, y));
        const QString text = QString::number(RoundHalfEven(value));
        const QRectF box(line + kLabelGap, y - metrics.height() / 2.0,
                         metrics.horizontalAdvance(text) + 1.0, metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter.restore();
}

}  // namespace caloriva
