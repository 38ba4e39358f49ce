// The graph window: the recorded history drawn as curves, four boxes choosing which quantities are
// drawn, and "Copier  points", which puts the recorded points on the clipboard as a table.
#pragma once

#include <QWidget>

#include "charting/curve_plot.h"
#include "engine/simulation_state.h"

class QCheckBox;

namespace caloriva {

class GraphImage;

class GraphWindow : public QWidget {
    Q_OBJECT

  public:
    explicit GraphWindow(const SimulationState& state);

    // Draws the history at the window's size less 40 × 100 pixels, the set-point's line
    // ends placed on the thermometer's scale.
    void Redraw();
    // Replaces the clipboard's content with the point table.
    void CopyPoints() const;

  signals:
    // The window has a new size, or is on a screen of another pixel density; the graph is out
    // of date.
    void resized();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    CurveChoices Choices() const;
    // Replaces the clipboard's content with the graph as a picture, as it is shown.
    void CopyGraph() const;
    // Tells screen readers the latest recorded point, the graph's right-hand end.
    void DescribeLatestPoint();

    const SimulationState& state_;
    // The one axis style of every graph the window draws.
    const AxisStyle axisStyle_;
    PictureHolder picture_;
    QCheckBox* temperature_ = nullptr;
    QCheckBox* power_ = nullptr;
    QCheckBox* setPoint_ = nullptr;
    QCheckBox* perturbation_ = nullptr;
    GraphImage* image_ = nullptr;
};

}  // namespace caloriva
