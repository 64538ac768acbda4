// The window that draws every message as an arrow from its write to its read.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

#include <QPointF>

#include <cstdint>
#include <vector>

namespace vorlan {

class TChannelFm : public ToolWindow {
    Q_OBJECT

public:
    TChannelFm(const ChartFiles& files, QWidget* mainWindow);

    /// Makes the view last chosen the one that is drawn.
    void ShowChosenView();
    /// Takes back a choice of view that was never drawn.
    void RestoreViewChoice();

    void LoadChart();
    void LoadChannelRange(int32_t firstChannel, int32_t lastChannel);
    void ClearChart();

    bool RangeChecked() const;
    /// Acts as a click on "Channel Range".
    void ToggleRange();

    /// Where the arrows of the first channel begin.
    std::vector<QPointF> FirstSeriesPoints() const;

signals:
    void RangeToggled(bool checked);
    /// Another view has been chosen.
    void RedrawRequested();
};

} // namespace vorlan
