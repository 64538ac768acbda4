// The window that shows how busy each processor was in each interval of the profile.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

namespace vorlan {

class SteppingChart;

class TProfileFm : public ToolWindow {
    Q_OBJECT

public:
    TProfileFm(const ChartFiles& files, QWidget* mainWindow);

    /// Empties the chart and fills it from the files, whose errors it raises.
    void LoadChart();
    void ClearChart();

private:
    const ChartFiles& files_;
    SteppingChart* view_;
};

} // namespace vorlan
