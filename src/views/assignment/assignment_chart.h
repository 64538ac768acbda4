// The window that shows when each process was assigned to which processor.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

namespace vorlan {

class SteppingChart;

class TAssignmentFm : public ToolWindow {
    Q_OBJECT

public:
    TAssignmentFm(const ChartFiles& files, QWidget* mainWindow);

    /// Empties the chart and fills it from the files, whose errors it raises.
    void LoadChart();
    void ClearChart();

private:
    const ChartFiles& files_;
    SteppingChart* view_;
};

} // namespace vorlan
