// Common ground of the controls whose thumb or knob slides along a straight track (track bar,
// slider, slide switch): range, clamping, change signal and keyboard come from QAbstractSlider,
// the mouse handling is here. A press on the thumb grabs it where it was caught; a press elsewhere
// on the track moves the thumb there at once; dragging then follows the mouse. Screen readers get
// the value through QAbstractSlider's standard accessible value interface (current, minimum,
// maximum), so these controls set no accessible description.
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
    virtual TrackScale ThumbTrack() const = 0;

  protected:
    TrackControl(Qt::Orientation orientation, QWidget* parent);

    // Half the thumb's extent along the track: a press within it grabs the thumb.
    virtual int ThumbHalfLength() const = 0;

    // The thumb's travel over the whole length of the control less `endInset` at either end, the
    // minimum at the bottom of a vertical control and at the left of a horizontal one. A control
    // too short for the insets puts every value at the same place.
    TrackScale TravelInsetBy(int endInset) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    double AlongTrack(const QPointF& point) const;

    // Distance from the grabbing point to the thumb's centre while a drag is under way.
    std::optional<double> grabOffset_;
};

}  // namespace caloriva
