// The window that draws the recorded memory accesses, by location or by process.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

#include <cstdint>

namespace vorlan {

class TMemAccessFm : public ToolWindow {
    Q_OBJECT

public:
    TMemAccessFm(const ChartFiles& files, QWidget* mainWindow);

    void LoadChart(int32_t memChartLow, int32_t memChartHigh);
    void ClearChart();

signals:
    /// "Refresh" has been clicked, or another view chosen.
    void RedrawRequested();
};

} // namespace vorlan
