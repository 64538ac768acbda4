/*
 * Passes requests for the chart and view windows on to the one Views object. The Show methods fill
 * a window before they present it, so that it comes up with its new contents; ShowStackDump only
 * replaces the text of a pane. Closing goes through CloseIfShowing, whose result decides whether a
 * chart is emptied too.
 */
#include "environment/view_windows.h"

#include "environment/views.h"

namespace vorlan {
namespace {

/// False when the window was not showing.
bool CloseIfShowing(QWidget& window) {
    // Also false when the window refuses to close. It then stays open, and its contents must be
    // left alone.
    return window.isVisible() && window.close();
}

} // namespace

ViewWindows::ViewWindows(Session& session, QWidget* mainWindow) : views_(new Views{session, mainWindow}) {}

// Defined here because the header only declares Views by name, and unique_ptr needs the complete
// type to delete it.
ViewWindows::~ViewWindows() = default;

ChannelWatch& ViewWindows::Watches() {
    return views_->ChanWatchFm.Watches();
}

void ViewWindows::RefreshWatches() {
    views_->ChanWatchFm.Refresh();
}

void ViewWindows::CloseMemoryStack() {
    CloseIfShowing(views_->MemStackFm);
}

// Windows without a Clear call here keep their contents. The memory stack, the break list, the
// dump, MetricsFm and WorkFm are not touched.
void ViewWindows::CloseAllCharts() {
    Views& views = *views_;
    CloseIfShowing(views.UtilizationFm);
    if (CloseIfShowing(views.ProfileFm))
        views.ProfileFm.ClearChart();
    if (CloseIfShowing(views.ActivityFm))
        views.ActivityFm.ClearChart();
    if (CloseIfShowing(views.ChannelFm))
        views.ChannelFm.ClearChart();
    if (CloseIfShowing(views.AssignmentFm))
        views.AssignmentFm.ClearChart();
    if (CloseIfShowing(views.MemAccessFm))
        views.MemAccessFm.ClearChart();
    if (CloseIfShowing(views.ProcTreeFm))
        views.ProcTreeFm.ClearTree();
    CloseIfShowing(views.TopologyFm);
    if (CloseIfShowing(views.ChanWatchFm))
        views.ChanWatchFm.ClearPages();
    CloseIfShowing(views.WorkpoolFm);
}

bool ViewWindows::BreakListShowing() const {
    return views_->BreakFm.isVisible();
}

void ViewWindows::ShowBreakList(const std::vector<BreakListRow>& rows) {
    views_->BreakFm.SetRows(rows);
    views_->BreakFm.Present();
}

void ViewWindows::ShowPercentUtilization(const std::vector<UtilizationBars>& bars) {
    views_->UtilizationFm.LoadPercentUtilization(bars);
    views_->UtilizationFm.Present();
}

void ViewWindows::ShowOverallUtilization(int32_t firstProcessor, int32_t lastProcessor) {
    views_->UtilizationFm.LoadOverallUtilization(firstProcessor, lastProcessor);
    views_->UtilizationFm.Present();
}

bool ViewWindows::ChannelRangeChecked() const {
    return views_->ChannelFm.RangeChecked();
}

// With the range checked, a call with 3 and 7 hands both to LoadChannelRange. Otherwise the
// arguments are ignored and LoadChart takes no limits.
void ViewWindows::ShowChannelChart(int32_t firstChannel, int32_t lastChannel) {
    TChannelFm& chart = views_->ChannelFm;
    chart.ShowChosenView();
    if (chart.RangeChecked())
        chart.LoadChannelRange(firstChannel, lastChannel);
    else
        chart.LoadChart();
    chart.Present();
}

void ViewWindows::ShowMemAccessChart(int32_t memChartLow, int32_t memChartHigh) {
    views_->MemAccessFm.LoadChart(memChartLow, memChartHigh);
    views_->MemAccessFm.Present();
}

// A hidden view is passed over, so what it holds may be older than the engine's state.
void ViewWindows::RefreshStack() {
    if (views_->MemStackFm.isVisible())
        views_->MemStackFm.RefreshStack();
}

void ViewWindows::ShowStackDump(const std::vector<std::string>& lines) {
    views_->DumpFm.Replace(TDumpFm::Pane::general, lines);
}

} // namespace vorlan
