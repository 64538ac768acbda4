// Draws the thick lines and the arrows of a chart, and finds the arrow under the mouse.
#pragma once

#include "widgets/chart/label_painter.h"
#include "widgets/chart/plot_frame.h"

#include <optional>
#include <vector>

namespace vorlan {

void PaintLines(QPainter& painter, const PlotFrame& frame, const std::vector<ColouredLine>& lines);

/// Of a crowd of arrows, those that run close beside another from end to end are left out.
void PaintArrows(QPainter& painter, LabelPainter& labels, const PlotFrame& frame,
                 const std::vector<Arrow>& arrows);

/// The index of the nearest arrow within a few pixels.
std::optional<int> ArrowAt(const PlotFrame& frame, const std::vector<Arrow>& arrows, QPointF pixel);

} // namespace vorlan
