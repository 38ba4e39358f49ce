// Vertical slider drawn as a bar of light segments: the segments below the thumb are lit (lime by
// default), those above it dim (green), so the lit part grows with the value. Range 0 to 120 and
// a keyboard step of 2 unless the program sets others. Every real change of value, by the user or
// by the program, emits valueChanged; the value is held inside the range. Always vertical.
#pragma once

#include <QColor>

#include "ui/instruments/track_control.h"

namespace caloriva {

class VerticalSlider : public TrackControl {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(QColor litColor READ litColor WRITE setLitColor)
    Q_PROPERTY(QColor dimColor READ dimColor WRITE setDimColor)

  public:
    explicit VerticalSlider(QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

    QColor litColor() const { return litColor_; }
    void setLitColor(const QColor& color);
    QColor dimColor() const { return dimColor_; }
    void setDimColor(const QColor& color);

    TrackScale ThumbTrack() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    int ThumbHalfLength() const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor litColor_{0, 255, 0};
    QColor dimColor_{0, 128, 0};
};

}  // namespace caloriva
