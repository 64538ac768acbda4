// Lays out and draws a whole chart: QCustomPlot makes the titles, axes and grid, and calls our painters for
// the content. This is the only module that knows QCustomPlot.
#pragma once

#include "widgets/chart/axis_scale.h"
#include "widgets/chart/chart_legend.h"
#include "widgets/chart/plot_frame.h"

#include <memory>

class QWidget;

namespace vorlan {

struct AxisView {
    AxisWindow window;
    double increment = 1;
};

/// What changes from one painting to the next.
struct ChartView {
    AxisView bottom;
    AxisView left;
    int firstLegendEntry = 0;
};

class ChartPlot {
public:
    /// Draws on the widget, at the size that it then has. The content must stay as it is while this lives.
    ChartPlot(QWidget& widget, const ChartStyle& style, const ChartContent& content);
    ~ChartPlot();

    PlotFrame LayOut(const ChartView& view);
    AxisMarks Marks(const ChartView& view, Axis axis);
    /// Only from the widget's paint event.
    void Paint(const ChartView& view);

private:
    class Plot;

    QWidget& widget_;
    ChartLegend legend_;
    std::unique_ptr<Plot> plot_;
};

} // namespace vorlan
