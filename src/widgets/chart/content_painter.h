// Draws all that a chart has in its plot area.
#pragma once

#include "widgets/chart/plot_frame.h"

class QPainter;

namespace vorlan {

/// The room that markers and labels at the edges of the axis windows need.
QMarginsF ContentInsets(const ChartContent& content);

void PaintContent(QPainter& painter, const PlotFrame& frame, const ChartContent& content);

} // namespace vorlan
