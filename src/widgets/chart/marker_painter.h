// Draws the markers of a chart and their labels.
#pragma once

#include "widgets/chart/label_painter.h"
#include "widgets/chart/plot_frame.h"

#include <vector>

namespace vorlan {

/// How far above its marker's top a label reaches.
inline constexpr double MarkerLabelRise = 4 + LabelPainter::Height;

/// Draws those whose centre is within the axis windows. Of a crowd, the hidden ones are left out.
void PaintMarkers(QPainter& painter, LabelPainter& labels, const PlotFrame& frame, const MarkerStyle& style,
                  const std::vector<Marker>& markers);

} // namespace vorlan
