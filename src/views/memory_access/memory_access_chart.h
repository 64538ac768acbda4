// The window that draws the recorded memory accesses, by location or by process.
#pragma once

#include "simulator/charts/chart_files.h"
#include "views/memory_access/memory_access_model.h"
#include "widgets/tool_window.h"

#include <cstdint>

class QRadioButton;

namespace vorlan {

class ZoomableChart;

class TMemAccessFm : public ToolWindow {
    Q_OBJECT

public:
    TMemAccessFm(const ChartFiles& files, QWidget* mainWindow);

    /// Every access is drawn, within the bounds or not. They give the rows of a chart that has no access yet.
    void LoadChart(int32_t memChartLow, int32_t memChartHigh);
    void ClearChart();

signals:
    /// "Refresh" has been clicked, or another view chosen.
    void RedrawRequested();

private:
    void FillToolBar();
    AccessView SelectedView() const;
    void SetViewTitles();

    const ChartFiles& files_;
    ZoomableChart* chart_;
    QRadioButton* locationView_ = nullptr;
};

} // namespace vorlan
