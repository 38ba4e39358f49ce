// Vertical thermometer: a red column rising from a bulb along a graduated scale. Accessible name
// "Thermomètre"; the reading is the accessible description, and a screen reader sees a level.
#pragma once

#include <QPainterPath>
#include <QSize>
#include <QWidget>
#include <vector>

class QPainter;

namespace caloriva {

class ThermometerGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double step READ step WRITE setStep)
    Q_PROPERTY(double smallStep READ smallStep WRITE setSmallStep)

  public:
    // Where the scale lies in the gauge's own drawing space, top to bottom.
    struct ScaleSpan {
        double top = 0.0;     // row of the scale maximum
        double bottom = 0.0;  // row of the scale minimum
    };

    explicit ThermometerGauge(QWidget* parent = nullptr);

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    double step() const { return step_; }
    double smallStep() const { return smallStep_; }

    // A minimum at or above the maximum is refused: the scale always has a length.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    // The reading is kept as given (NaN reads as the minimum); the column stops at the ends of
    // the scale.
    void setValue(double value);
    // Labelled and small graduation intervals; values that are not positive are refused.
    void setStep(double step);
    void setSmallStep(double smallStep);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Row of a value on the scale, clamped to the scale's ends.
    static double ValueToRow(double value, double minimum, double maximum, ScaleSpan span);
    // The graduation values from minimum up to maximum, every `step`; empty when step <= 0.
    static std::vector<double> GraduationValues(double minimum, double maximum, double step);

  signals:
    void valueChanged(double value);
    void rangeChanged(double minimum, double maximum);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintScale(QPainter& painter) const;
    void PaintTube(QPainter& painter) const;

    double minimum_ = 0.0;
    double maximum_ = 100.0;
    double value_ = 0.0;
    double step_ = 5.0;
    double smallStep_ = 1.0;
    // The outline of tube and bulb as one shape; merging the two is costly, so it is done once.
    const QPainterPath glass_;
};

}  // namespace caloriva
