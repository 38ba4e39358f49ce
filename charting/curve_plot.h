// The graph of the recorded history: time axis, title, and the chosen quantities drawn as
// colored curves with their own value axes, rebuilt from scratch at every redraw.
#pragma once

#include <cstdint>

#include "charting/axes.h"
#include "charting/canvas.h"
#include "engine/simulation_state.h"

namespace caloriva {

// Which quantities the graph shows, in the order they are drawn (a later one covers an
// earlier one).
struct CurveChoices {
    bool Temperature = false;
    bool Power = false;
    bool SetPoint = false;
    bool Perturbation = false;
};

// Smallest graph drawn, whatever size is asked for.
inline constexpr std::int32_t kMinimumGraphSize = 100;

// Top row of the title "t (s)" on a graph of the given height whose time scale spans
// totalTime seconds. Where the layout rule has its pole (a span of exactly 5 s) the title
// takes the place it tends to for long spans, just above the time axis.
std::int32_t TitleRow(std::int32_t height, double totalTime);

// Left column of the title "t (s)", titleWidth pixels wide, on a graph of the given width: its
// right end comes where the curves end, so it stays inside the picture at every size. The column
// and titleWidth count the image's own pixels, ratio of them to a logical one.
std::int32_t TitleColumn(std::int32_t width, std::int32_t titleWidth, double ratio = 1);

// Draws the history of state on a new width × height image (at least 100 × 100, in logical
// pixels, with ratio image pixels to each for a high-density screen) and hands a copy to
// picture, also when drawing fails part-way. The set-point's line ends are placed on the gauge
// range; axisStyle is recolored for each axis and keeps the last axis color.
void DrawCurves(PictureHolder& picture, std::int32_t width, std::int32_t height,
                const CurveChoices& choices, double gaugeMinimum, double gaugeMaximum,
                const SimulationState& state, const AxisStyle& style, double ratio = 1);

}  // namespace caloriva
