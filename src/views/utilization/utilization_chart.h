// The window with the bar charts of processor utilization: of the live machine, or of the whole last run.
#pragma once

#include "simulator/charts/chart_files.h"
#include "simulator/command_block.h"
#include "simulator/host.h"
#include "widgets/tool_window.h"

#include <vector>

class QCheckBox;

namespace vorlan {

class ChartControl;

class TUtilizationFm : public ToolWindow {
    Q_OBJECT

public:
    TUtilizationFm(const ChartFiles& files, QWidget* mainWindow);

    void LoadPercentUtilization(const std::vector<UtilizationBars>& processors);
    /// Empties the chart and fills it from the utilization file, whose errors it raises.
    void LoadOverallUtilization(int32_t firstProcessor, int32_t lastProcessor);

    /// The "Processor Range" box.
    bool RangeChecked() const;
    /// As a click on the box does.
    void ToggleRange();
    /// The command to repeat when the box is toggled: cmdUtilization or cmdOverallUtilization.
    Command FilledBy() const { return filledBy_; }

signals:
    void RangeToggled(bool checked);

private:
    void PrepareFor(Command command);

    const ChartFiles& files_;
    QCheckBox* processorRange_;
    ChartControl* chart_;
    Command filledBy_ = Command::cmdUtilization;
};

} // namespace vorlan
