// Draws the bars of a chart, the marks with their values, and the level line across them.
#pragma once

#include "widgets/chart/label_painter.h"
#include "widgets/chart/plot_frame.h"

#include <optional>

namespace vorlan {

inline constexpr double BarMarkStem = 20;
/// How far above its bar a mark reaches.
inline constexpr double BarMarkRise = BarMarkStem + LabelPainter::Height;

void PaintBars(QPainter& painter, LabelPainter& labels, const PlotFrame& frame, const BarGroups& bars,
               const std::optional<LevelLine>& levelLine);

} // namespace vorlan
