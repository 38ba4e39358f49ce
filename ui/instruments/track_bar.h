// Vertical track bar: a thumb in a lowered gutter, minimum at the bottom and maximum at the top,
// with a tick mark every `Frequency` values on both sides. Every change of position, by the user
// or by the program, emits valueChanged; setting the position it already has emits nothing.
// Arrows step by 1, PageUp/PageDown by the frequency, Home/End go to the ends. Always vertical:
// its drawing and mouse handling know no other orientation.
#pragma once

#include "ui/instruments/track_control.h"

namespace caloriva {

class TrackBar : public TrackControl {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency)

  public:
    explicit TrackBar(QWidget* parent = nullptr);

    // The position is the slider value under the name the program uses for it.
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

    int frequency() const { return frequency_; }
    // Values below 1 count as 1. PageUp/PageDown follow the frequency.
    void setFrequency(int frequency);

    TrackScale ThumbTrack() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    int ThumbHalfLength() const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int frequency_ = 1;
};

}  // namespace caloriva
