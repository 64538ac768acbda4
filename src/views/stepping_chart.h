// A chart of rows over time that shows a fixed part of a run, with two scroll bars that move it step by step.
#pragma once

#include "widgets/chart/chart_control.h"

#include <QWidget>

class QScrollBar;

namespace vorlan {

/// At position p of its scroll bar, the axis shows `stepsShown` steps from p steps on.
struct SteppingAxis {
    double step = 1;
    int stepsShown = 1;
    int firstPosition = 0;
    int lastPosition = 0;

    AxisWindow WindowAt(int position) const { return {position * step, position * step + stepsShown * step}; }
};

/// Its last position is the step nearest to the end of the run.
SteppingAxis TimeAxis(double step, int stepsShown, double parallelTime);
/// Twenty steps of 50 time units.
SteppingAxis TimeAxis(double parallelTime);
/// Ten rows from processor 0 on.
SteppingAxis ProcessorAxis(int processorsUsed);

class SteppingChart : public QWidget {
    Q_OBJECT

public:
    /// Fills the window, with the legend strip, if there is one, along its bottom.
    SteppingChart(QWidget& window, const char* chartName, ChartStyle style, QWidget* legendStrip = nullptr);

    ChartControl& Chart() { return *chart_; }

    /// Returns both axes and the legend to their beginning.
    void SetupAxes(const SteppingAxis& time, const SteppingAxis& rows);
    /// The processors in use need not be the lowest, so the scroll bar reaches the highest row drawn.
    void SetContent(ChartContent content);

signals:
    void RowsScrolled(int position);

private:
    void SetupAxis(Axis axis, const SteppingAxis& steps, QScrollBar& scrollBar);

    ChartControl* chart_;
    QScrollBar* timeBar_;
    QScrollBar* rowBar_;
    SteppingAxis time_;
    SteppingAxis rows_;
};

} // namespace vorlan
