// Common ground of the controls whose thumb or knob slides along a straight track (track bar,
// slider, slide switch): range, clamping, change signal and keyboard come from QAbstractSlider,
// the mouse handling is here. A press on the thumb grabs it where it was caught; a press elsewhere
// on the track moves the thumb there at once; dragging then follows the mouse.
#pragma once

#include <QAbstractSlider>
#include <optional>

#include "ui/instruments/track_scale.h"

namespace caloriva {

class TrackControl : public QAbstractSlider {
    Q_OBJECT

  public:
    // Where the thumb's centre sits for each value, in the control's own coordinates along the
    // track (y for a vertical control, x for a horizontal one), at the control's current size.
    virtual TrackScale thumbTrack() const = 0;

  protected:
    TrackControl(Qt::Orientation orientation, QWidget* parent);

    // Half the thumb's extent along the track: a press within it grabs the thumb.
    virtual int thumbHalfLength() const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    double alongTrack(const QPointF& point) const;

    // Distance from the grabbing point to the thumb's centre while a drag is under way.
    std::optional<double> grabOffset_;
};

}  // namespace caloriva
