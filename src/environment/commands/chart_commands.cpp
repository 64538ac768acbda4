/*
 * Ties the chart menu items and the chart windows' signals to handlers that fill a view and bring
 * it up. Some handlers load their view directly; the channel, utilization and memory charts go
 * through the dispatcher. For the first two, a checked range box in the chart's window sends the
 * request to ArgumentDialogs, which dispatches on OK and signals a cancel back. The command block
 * is shared with other commands, so a range must be stored in it before a dispatch that relies on
 * it.
 */
#include "environment/commands/chart_commands.h"

#include "environment/commands/argument_dialogs.h"
#include "environment/main_menu.h"
#include "environment/view_windows.h"
#include "environment/views.h"
#include "simulator/dispatcher.h"
#include "widgets/guard.h"

namespace vorlan {

using enum Command;

// The callback given to the save and load dialog captures this, as do the menu and window
// handlers, so this object must stay at its address and outlive them.
ChartCommands::ChartCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu,
                             ArgumentDialogs& arguments, ViewWindows& windows,
                             const std::filesystem::path& startDir, QWidget* mainWindow)
    : command_(session.command), dispatcher_(dispatcher), menu_(menu), arguments_(arguments),
      views_(windows.All()),
      ChartSvLdFm(session.charts, startDir, mainWindow, [this](ChartKind kind) { OpenChart(kind); }) {
    ConnectMenus(windows);
    ConnectWindows(mainWindow);
}

void ChartCommands::ConnectMenus(ViewWindows& windows) {
    menu_.On(menu_.mcUtilization, [this] { ShowUtilization(cmdUtilization); });
    menu_.On(menu_.mcChanWatches, [this] { views_.ChanWatchFm.Present(); });
    menu_.On(menu_.mcStack, [this] { mcStackClick(); });
    menu_.On(menu_.mcMemAccess, [this] { mcMemAccessClick(); });
    menu_.On(menu_.mcMetrics, [this] { mcMetricsClick(); });

    menu_.On(menu_.mcCStatus, [this] { mcCStatusClick(); });
    menu_.On(menu_.mcCProcTree, [this] { mcCProcTreeClick(); });
    menu_.On(menu_.mcCProcAssign, [this] { mcCProcAssignClick(); });
    menu_.On(menu_.mcCProfile, [this] { mcCProfileClick(); });
    menu_.On(menu_.mcCUtilization, [this] { ShowUtilization(cmdOverallUtilization); });
    menu_.On(menu_.mcCChannel, [this] { mcCChannelClick(); });
    menu_.On(menu_.mcCChannelActivity, [this] { mcCChannelActivityClick(); });
    menu_.On(menu_.mcCWorkpool, [this] { mcCWorkpoolClick(); });
    menu_.On(menu_.mcCTopology, [this] { mcCTopologyClick(); });
    menu_.On(menu_.mcCCloseAllCharts, [&windows] { windows.CloseAllCharts(); });

    menu_.On(menu_.mcLoadCharts, [this] { mcLoadChartsClick(); });
    menu_.On(menu_.mcSaveCharts, [this] { mcSaveChartsClick(); });
}

void ChartCommands::ConnectWindows(QWidget* mainWindow) {
    // FilledBy gives the code of the command that filled the window, so toggling the box repeats
    // that same chart, overall or not, with a range asked for or dropped.
    ConnectGuarded(&views_.UtilizationFm, &TUtilizationFm::RangeToggled, mainWindow,
                   [this] { ShowUtilization(views_.UtilizationFm.FilledBy()); });
    ConnectGuarded(&views_.ChannelFm, &TChannelFm::RangeToggled, mainWindow,
                   [this](bool checked) { ChannelRangeClick(checked); });
    ConnectGuarded(&views_.ChannelFm, &TChannelFm::RedrawRequested, mainWindow,
                   [this] { mcCChannelClick(); });
    ConnectGuarded(&views_.MemAccessFm, &TMemAccessFm::RedrawRequested, mainWindow,
                   [this] { mcMemAccessClick(); });
    ConnectGuarded(&arguments_, &ArgumentDialogs::RangeCancelled, mainWindow,
                   [this](Command code) { RangeCancelled(code); });
}

// Called by the save and load dialog with the kind of chart to open. A kind without a case here
// would open nothing, so a new ChartKind needs its own line.
void ChartCommands::OpenChart(ChartKind kind) {
    switch (kind) {
    case ChartKind::activity: return mcCStatusClick();
    case ChartKind::processTree: return mcCProcTreeClick();
    case ChartKind::assignment: return mcCProcAssignClick();
    case ChartKind::profile: return mcCProfileClick();
    case ChartKind::channels: return mcCChannelClick();
    case ChartKind::workpool: return mcCWorkpoolClick();
    case ChartKind::topology: return mcCTopologyClick();
    case ChartKind::memoryAccess: return mcMemAccessClick();
    case ChartKind::metrics: return mcMetricsClick();
    case ChartKind::utilization: return ShowUtilization(cmdOverallUtilization);
    case ChartKind::channelActivity: return mcCChannelActivityClick();
    }
}

void ChartCommands::mcCStatusClick() {
    views_.ActivityFm.LoadChart();
    views_.ActivityFm.Present();
}

void ChartCommands::mcCProcTreeClick() {
    views_.ProcTreeFm.BuildTree();
    views_.ProcTreeFm.Present();
}

void ChartCommands::mcCProcAssignClick() {
    views_.AssignmentFm.LoadChart();
    views_.AssignmentFm.Present();
}

void ChartCommands::mcCProfileClick() {
    views_.ProfileFm.LoadChart();
    views_.ProfileFm.Present();
}

void ChartCommands::mcCChannelClick() {
    // Set before the branch, since the block may still hold the range of another command. If the
    // dialog is asked for and then cancelled, the block already covers all channels.
    command_.SetRange(AllChannels);
    if (views_.ChannelFm.RangeChecked())
        arguments_.AskRange(cmdChannelChart);
    else
        dispatcher_.DispatchCommand(cmdChannelChart);
}

void ChartCommands::mcCChannelActivityClick() {
    views_.WorkpoolFm.ResetView();
    views_.WorkpoolFm.RefreshChannelLists();
    views_.WorkpoolFm.Present();
}

void ChartCommands::mcCWorkpoolClick() {
    views_.WorkFm.ResetView();
    views_.WorkFm.Present();
}

void ChartCommands::mcCTopologyClick() {
    TTopologyFm& view = views_.TopologyFm;
    view.ResetView();
    view.LoadAssignment();
    view.LoadChannelMatrix();
    view.DescribeTopology();
    view.Present();
}

void ChartCommands::mcMemAccessClick() {
    // No range is set here, unlike for the channel and utilization charts: the memory range is
    // taken separately, by ArgumentDialogs::AcceptMemoryRange, which hands it to the recorder.
    dispatcher_.DispatchCommand(cmdMemAccess);
}

void ChartCommands::mcMetricsClick() {
    // First, so that a failure does not bring up the figures of an earlier run.
    views_.MetricsFm.RefreshMetrics();
    views_.MetricsFm.Present();
}

void ChartCommands::mcStackClick() {
    // Shown before it is filled, the other way round from the metrics, so a failing refresh leaves
    // the window open.
    views_.MemStackFm.Present();
    views_.MemStackFm.RefreshStack();
}

void ChartCommands::mcLoadChartsClick() {
    ChartSvLdFm.Prepare(TChartSvLdFm::Mode::load);
    ChartSvLdFm.Present();
}

void ChartCommands::mcSaveChartsClick() {
    // The enabled state of four menu items tells the dialog which of these charts are available,
    // so it is read afresh whenever the dialog is opened for saving.
    ChartSvLdFm.Prepare(TChartSvLdFm::Mode::save, {.profile = menu_.mcCProfile->isEnabled(),
                                                   .channels = menu_.mcCChannel->isEnabled(),
                                                   .topology = menu_.mcCTopology->isEnabled(),
                                                   .memoryAccess = menu_.mcMemAccess->isEnabled()});
    ChartSvLdFm.Present();
}

void ChartCommands::ShowUtilization(Command code) {
    if (views_.UtilizationFm.RangeChecked()) {
        arguments_.AskRange(code);
    } else {
        // Processors are numbered from zero and both ends count, so this covers them all.
        // ArgumentDialogs clamps an entered range to the same limits.
        command_.SetRange({0, MaxProcessors - 1});
        dispatcher_.DispatchCommand(code);
    }
}

void ChartCommands::ChannelRangeClick(bool checked) {
    if (checked) {
        arguments_.AskRange(cmdChannelChart);
    } else {
        command_.SetRange(AllChannels);
        views_.ChannelFm.LoadChart();
    }
}

/// Without a range, the chart's range box is cleared and the chart is drawn whole.
void ChartCommands::RangeCancelled(Command code) {
    if (code == cmdChannelChart) {
        views_.ChannelFm.RestoreViewChoice();
        if (views_.ChannelFm.RangeChecked())
            views_.ChannelFm.ToggleRange();
    } else if ((code == cmdUtilization || code == cmdOverallUtilization) &&
               views_.UtilizationFm.RangeChecked()) {
        // The box by itself would repeat the chart that the window holds, not the one that was asked for.
        QSignalBlocker silence(views_.UtilizationFm);
        // With its signals blocked, the box is cleared without reaching ShowUtilization through
        // RangeToggled. The call below then finds it clear and dispatches the full range; were it
        // still checked, the range dialog would open again.
        views_.UtilizationFm.ToggleRange();
        silence.unblock();
        // Say the window holds a chart from cmdUtilization and the user asks for
        // cmdOverallUtilization, then cancels: FilledBy would still give the first, while this
        // code gives the second.
        ShowUtilization(code);
    }
}

} // namespace vorlan
