// Panel meter: a needle sweeping over a graduated arc with colored bands, on a black face. Its
// position is the accessible description, as a whole number, and a screen reader sees a level.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <array>

class QPainter;

namespace caloriva {

class NeedleMeter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int bandPercent READ bandPercent WRITE setBandPercent)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount)

  public:
    // Half the needle's sweep: the minimum lies this many degrees left of vertical.
    static constexpr double kHalfSweepDegrees = 45.0;

    explicit NeedleMeter(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    QString caption() const { return caption_; }
    int bandPercent() const { return bandPercent_; }
    int tickCount() const { return tickCount_; }

    // A minimum not below the maximum is refused; the position is pulled into the new range.
    void setRange(int minimum, int maximum);
    // Kept inside the range.
    void setPosition(int position);
    // Also the meter's accessible name ("Cadran" until a caption is given).
    void setCaption(const QString& caption);
    // Where, in percent of the scale, the green band ends and the warning bands begin (0 to 100).
    void setBandPercent(int percent);
    // Number of graduation marks along the arc, both ends included (at least 2).
    void setTickCount(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Needle angle in degrees from vertical, negative to the left, for a position clamped to
    // the range: -kHalfSweepDegrees at the minimum, 0 half way, +kHalfSweepDegrees at the maximum.
    static double NeedleAngle(int position, int minimum, int maximum);

  signals:
    void positionChanged(int position);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintFrame(QPainter& painter) const;
    void PaintBands(QPainter& painter) const;
    void PaintGraduations(QPainter& painter) const;
    void PaintNeedle(QPainter& painter) const;
    // The dial without its needle, drawn again only when the widget's look or size changes.
    const QPixmap& Dial();
    // The dial with the needle at the current position.
    const QPixmap& Reading();
    void ForgetDial();

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    QString caption_;
    int bandPercent_ = 60;
    int tickCount_ = 61;
    // In device pixels; empty until the next paint draws it.
    QPixmap dial_;
    // From the design's drawing space to the widget's, as the dial was drawn.
    QTransform dialTransform_;
    // The last two readings drawn: a thermostat's heater takes the meter from one end to the
    // other and back, so that each of its switches repaints by a copy alone.
    struct Picture {
        int position = 0;
        QPixmap pixels;
    };
    std::array<Picture, 2> readings_;
    std::size_t olderReading_ = 0;
};

}  // namespace caloriva
