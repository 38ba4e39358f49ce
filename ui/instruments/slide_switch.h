// Horizontal slide switch with five positions, `Offset` 0 at the left end to 4 at the right end:
// a knob in a lowered slot with a notch at every position. A click on a position moves the knob
// there, the knob can be dragged, and the arrow keys move it one position. Every real change of
// offset, by the user or by the program, emits valueChanged; the offset is held inside 0 to 4.
#pragma once

#include "ui/instruments/track_control.h"

namespace caloriva {

class SlideSwitch : public TrackControl {
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)

  public:
    static constexpr int kPositionCount = 5;

    explicit SlideSwitch(QWidget* parent = nullptr);

    // The offset is the slider value under the name the program uses for it.
    int offset() const { return value(); }
    void setOffset(int offset) { setValue(offset); }

    TrackScale ThumbTrack() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    int ThumbHalfLength() const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace caloriva
