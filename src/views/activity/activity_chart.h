// The window that shows the state of every process over time. Closing it empties it.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

namespace vorlan {

class SteppingChart;

class TActivityFm : public ToolWindow {
    Q_OBJECT

public:
    TActivityFm(const ChartFiles& files, QWidget* mainWindow);

    /// Empties the chart and fills it from the files, whose errors it raises.
    void LoadChart();
    void ClearChart();

private:
    void SetupAxes(int processCount, double parallelTime);
    void FollowWithLegend(int lowestRow);

    const ChartFiles& files_;
    SteppingChart* view_;
};

} // namespace vorlan
