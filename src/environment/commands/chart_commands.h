// The commands that open charts and views. They are the one way in which a chart gets drawn: the menus, the
// windows' own buttons and Load Charts all come here.
#pragma once

#include "simulator/command_block.h"
#include "views/saved_charts/chart_save_load_dialog.h"

namespace vorlan {

class ArgumentDialogs;
class Dispatcher;
class MainMenu;
class ViewWindows;
struct Session;
struct Views;

class ChartCommands {
public:
    ChartCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu, ArgumentDialogs& arguments,
                  ViewWindows& windows, const std::filesystem::path& startDir, QWidget* mainWindow);

private:
    void ConnectMenus(ViewWindows& windows);
    void ConnectWindows(QWidget* mainWindow);

    void OpenChart(ChartKind kind);
    void mcCStatusClick();
    void mcCProcTreeClick();
    void mcCProcAssignClick();
    void mcCProfileClick();
    void mcCChannelClick();
    void mcCChannelActivityClick();
    void mcCWorkpoolClick();
    void mcCTopologyClick();
    void mcMemAccessClick();
    void mcMetricsClick();
    void mcStackClick();
    void mcLoadChartsClick();
    void mcSaveChartsClick();

    /// The code is cmdUtilization or cmdOverallUtilization.
    void ShowUtilization(Command code);
    void ChannelRangeClick(bool checked);
    void RangeCancelled(Command code);

    CommandBlock& command_;
    Dispatcher& dispatcher_;
    MainMenu& menu_;
    ArgumentDialogs& arguments_;
    Views& views_;
    TChartSvLdFm ChartSvLdFm;
};

} // namespace vorlan
