// The channel activity chart: the window in which the user steps through the channel traffic of a run.
#pragma once

#include "views/channel_replay/channel_replay_model.h"
#include "widgets/tool_window.h"

class QLayout;
class QLineEdit;
class QPushButton;

namespace vorlan {

class DrawingBox;

class TWorkpoolFm : public ToolWindow {
    Q_OBJECT

public:
    TWorkpoolFm(const ChartFiles& files, QWidget* mainWindow);

    /// Empties the window.
    void ResetView();
    /// Reads the channel files, and starts the replay from their beginning.
    void RefreshChannelLists();

private:
    QLayout* MakeControls();
    void NextBtnClick();
    void ResetBtnClick();
    void ShowReplay();

    const ChartFiles& files_;
    ChannelReplay replay_;

    QPushButton* NextBtn = nullptr;
    QLineEdit* TimeEdit = nullptr;
    DrawingBox* ScrollBox = nullptr;
};

} // namespace vorlan
