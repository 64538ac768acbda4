// The five tabs of the workpool window, which show one state of the replay in five charts.
#pragma once

#include "views/workpool/workpool_state.h"
#include "widgets/chart/chart_data.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QTabBar;
class QToolButton;

namespace vorlan {

class ChartControl;
class ChartToolBar;
class LegendStrip;

class WorkpoolTabs : public QWidget {
public:
    explicit WorkpoolTabs(QWidget* parent = nullptr);

    /// Selects the first tab, and moves every chart back to where it began.
    void ResetView();

    /// Lists the channels and enables the tool buttons.
    void Begin(const std::vector<std::string>& channelNames);
    void Draw(const WorkpoolState& state);
    /// Empties the charts and the list, and disables the tool buttons.
    void Clear();

private:
    enum Tab { Workgroups, ProcessWorkload, ProcessorWorkload, ChannelWorkload, ActiveIdle };

    void AddTabs();
    void AddTab(const QString& caption, const char* chartName, ChartStyle style);
    void FillToolBar();
    void AddShiftButton(const char* objectName, const QString& direction, Axis axis, double percent);
    void LayOut();

    void ShowTab(int tab);
    void ShiftAxis(Axis axis, double percent);
    void EnableShifting(bool enabled);

    QTabBar* tabBar_;
    ChartToolBar* toolBar_;
    QLabel* namesLabel_;
    QListWidget* namesList_;
    LegendStrip* legend_;
    std::vector<QToolButton*> shiftButtons_;
    std::vector<ChartControl*> charts_; // by tab
};

} // namespace vorlan
