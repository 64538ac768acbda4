// The window of one chart is loaded, worked and painted: axes and scroll bars meet what the models let
// through. The length of the input chooses the chart.
#include "compiler/program_tables.h"
#include "support/qt/box_log.h"
#include "targets/damaged_charts.h"
#include "targets/targets.h"
#include "views/activity/activity_chart.h"
#include "views/assignment/assignment_chart.h"
#include "views/channel_replay/channel_replay_view.h"
#include "views/channels/channel_chart.h"
#include "views/memory_access/memory_access_chart.h"
#include "views/process_tree/process_tree_view.h"
#include "views/profile/profile_chart.h"
#include "views/topology/topology_view.h"
#include "views/utilization/utilization_chart.h"
#include "views/workpool/workpool_chart.h"

#include <QAbstractButton>
#include <QScrollBar>

namespace vorlan::fuzz {
namespace {

// Paints before and after the controls are used. grab renders the window without showing it, and
// the second call paints what the scroll bars and buttons have left.
void Work(QWidget& window) {
    window.grab();
    for (QScrollBar* bar : window.findChildren<QScrollBar*>())
        bar->triggerAction(QScrollBar::SliderToMaximum);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() != "Reset") {
            // Two clicks try a button that toggles in both directions; any other simply acts
            // twice.
            button->click();
            button->click();
        }
    }
    window.grab();
}

// Makes one function for each chart. std::invoke lets a loader be a free function or a member. The
// loaders run in order under one AllowingErrors, so an Error in the first skips the rest, and the
// window is still worked with whatever was loaded.
template <typename Window, auto... Loads>
void Show(const ChartFiles& files) {
    Window window(files, nullptr);
    AllowingErrors([&] { (std::invoke(Loads, window), ...); });
    Work(window);
}

// Supplies the range, so that the loader takes the window alone, as Show expects.
void LoadUtilization(TUtilizationFm& window) {
    window.LoadOverallUtilization(0, MaxProcessors - 1);
}

void LoadMemoryAccesses(TMemAccessFm& window) {
    window.LoadChart(0, StackSize - 1);
}

// Inputs select by position, so inserting or removing an entry makes kept inputs open other
// charts.
constexpr std::array Charts = {
    Show<TActivityFm, &TActivityFm::LoadChart>,
    Show<TAssignmentFm, &TAssignmentFm::LoadChart>,
    Show<TProfileFm, &TProfileFm::LoadChart>,
    Show<TUtilizationFm, LoadUtilization>,
    Show<TChannelFm, &TChannelFm::LoadChart>,
    Show<TMemAccessFm, LoadMemoryAccesses>,
    Show<TProcTreeFm, &TProcTreeFm::BuildTree>,
    Show<TTopologyFm, &TTopologyFm::LoadAssignment, &TTopologyFm::DescribeTopology>,
    Show<TWorkpoolFm, &TWorkpoolFm::RefreshChannelLists>,
    Show<TWorkFm, &TWorkFm::ResetView>,
};

class ChartWindowsTarget : public DamagedCharts {
public:
    void Try(std::string_view input) override {
        const test::BoxLog boxes;
        // With ten charts, an input of 23 bytes takes index 3, the utilization chart.
        Charts[input.size() % Charts.size()](Unpack(input));
    }
};

} // namespace

std::unique_ptr<Target> MakeChartWindowsTarget() {
    return std::make_unique<ChartWindowsTarget>();
}

} // namespace vorlan::fuzz
