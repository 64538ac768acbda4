// The window that draws every message as an arrow from its write to its read.
#pragma once

#include "views/channels/channel_model.h"
#include "widgets/tool_window.h"

#include <QPointF>

#include <cstdint>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vorlan {

class ZoomableChart;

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

private:
    void FillToolBar();
    QRadioButton* AddViewButton(const char* objectName, const QString& caption, ChannelView view);
    void SelectViewButton();
    void SetViewTitles();

    const ChartFiles& files_;
    ChannelView ChannelViewChoice = ChannelView::processor;
    ChannelView ChannelViewShown = ChannelView::processor;
    ChannelChartModel model_;
    ZoomableChart* chart_;
    QRadioButton* processorView_ = nullptr;
    QRadioButton* processView_ = nullptr;
    QCheckBox* rangeBox_ = nullptr;
    QLineEdit* arrowText_;
};

} // namespace vorlan
