// The window that replays a run's channel events as work put into pools and taken out of them.
#pragma once

#include "views/workpool/workpool_replay.h"
#include "widgets/tool_window.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace vorlan {

class WorkpoolTabs;

class TWorkFm : public ToolWindow {
    Q_OBJECT

public:
    TWorkFm(const ChartFiles& files, QWidget* mainWindow);

    /// Back to the first tab. The next step starts the replay from its beginning.
    void ResetView();

private:
    QWidget* MakePanel();
    void NextBtnClick();
    void StartReplay();
    void ClearWorkCharts();

    const ChartFiles& files_;
    std::optional<WorkpoolReplay> replay_; // none before the first step
    WorkpoolTabs* tabs_;
    QPushButton* NextBtn;
    QPushButton* ResetBtn;
    QLineEdit* timeEdit_;
};

} // namespace vorlan
