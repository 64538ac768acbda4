// The window that replays a run's channel events as work put into pools and taken out of them.
#pragma once

#include "simulator/charts/chart_files.h"
#include "widgets/tool_window.h"

namespace vorlan {

class TWorkFm : public ToolWindow {
    Q_OBJECT

public:
    TWorkFm(const ChartFiles& files, QWidget* mainWindow);

    /// Back to the first tab. The next step starts the replay from its beginning.
    void ResetView();
};

} // namespace vorlan
