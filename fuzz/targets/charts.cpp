// Every reader of the chart data files, and every model that is built from them.
#include "targets/damaged_charts.h"
#include "targets/targets.h"
#include "views/activity/activity_model.h"
#include "views/assignment/assignment_model.h"
#include "views/channel_replay/channel_columns.h"
#include "views/channels/channel_model.h"
#include "views/memory_access/memory_access_model.h"
#include "views/metrics/metrics_model.h"
#include "views/process_tree/process_tree_model.h"
#include "views/profile/profile_model.h"
#include "views/topology/neighbours.h"
#include "views/topology/node_assignment.h"
#include "views/topology/topology_description.h"
#include "views/utilization/utilization_model.h"
#include "views/workpool/workpool_model.h"
#include "views/workpool/workpool_replay.h"

namespace vorlan::fuzz {
namespace {

void Activity(const ChartFiles& files) {
    const ChartContent content = ActivityContent(ReadGeneralData(files), ReadProcessStates(files));
    // The titles are asked for with the line count of the chart just built, so the files are used
    // together even when damage makes them disagree.
    ProcessTitles(content.lines.size(), ReadProcessEvents(files));
}

void Assignment(const ChartFiles& files) {
    AssignmentContent(ReadAssignments(files));
}

void ProfileColumns(const ChartFiles& files) {
    // ReadProfile may give no value, and then there are no samples to chart.
    if (const std::optional<Profile> profile = ReadProfile(files))
        ProfileContent(profile->samples);
}

void Utilization(const ChartFiles& files) {
    OverallUtilizationContent(ReadUtilization(files), 0, MaxProcessors - 1);
    // A second pass over a narrow range that does not begin at 0.
    OverallUtilizationContent(ReadUtilization(files), 2, 3);
    // The result is dropped, as only the reading is tried here.
    ReadSpeeds(files);
}

void Channels(const ChartFiles& files) {
    for (const ChannelView view : {ChannelView::process, ChannelView::processor}) {
        // The process view takes the default range and the processor view a narrow one, so two
        // rounds cover both views and both ranges.
        const ChannelRange range = view == ChannelView::process ? ChannelRange() : ChannelRange{2, 3};
        const ChannelChartModel model(ReadMessagePairs(files), ChannelNames(files), view, range);
        model.FirstSeriesPoints();
        // The bound is the model's own count of arrows, so each index is one that the model claims
        // to have.
        for (size_t arrow = 0; arrow < model.Content().arrows.size(); ++arrow)
            model.DescribeArrow(arrow);
    }
}

void MemoryAccesses(const ChartFiles& files) {
    const std::vector<MemoryAccessEvent> accesses = ReadMemoryAccesses(files);
    for (const AccessView view : {AccessView::location, AccessView::process})
        BuildAccessChart(accesses, view);
}

void Tree(const ChartFiles& files) {
    // Writes the tree out again, so the writer meets whatever the reader let through.
    WriteTreeFile(ReadProcessTree(files), files.TempDir() / "tree");
}

void RunMetrics(const ChartFiles& files) {
    ComputeMetrics(ReadGeneralData(files));
}

void TopologyDrawing(const ChartFiles& files) {
    const GeneralData summary = ReadGeneralData(files);
    const Topology topology{summary.topology, summary.topologyParam};
    const NodeAssignment assignment(ReadAssignments(files));
    const ChannelMatrix channels(ReadChannelIdents(files), ReadMessagePairs(files));
    // The parity of the process count picks the view, so the input itself decides: 4 processes
    // give Processors, 5 give Processes.
    const NodeView view = summary.processCount % 2 == 0 ? NodeView::Processors : NodeView::Processes;
    Describe(summary, view);
    const TopologyLayout layout =
        LayOut(topology, [&](int32_t processor) { return assignment.Label(processor, view); });
    // The count of used processors serves as a node number here, so it has to stay below the
    // number of nodes: with 8 nodes, 7 is highlighted and 8 is skipped.
    if (summary.processorsUsed < std::ssize(layout.nodes))
        HighlightNeighbours(topology, layout, channels, summary.processorsUsed);
}

void ChannelColumns(const ChartFiles& files) {
    // Draws after each Next, with the size asked for anew, so every state on the way is painted. A
    // replay that is done at once draws nothing.
    for (ChannelReplay replay = LoadChannelLists(files); !replay.IsDone();) {
        replay.Next();
        DrawChannels(replay, QRect(QPoint(), ColumnsSize(replay)));
    }
}

void Workpool(const ChartFiles& files) {
    WorkpoolReplay replay(files);
    const WorkpoolState& state = replay.State();
    // Two charts are built after every step, the workload charts only from the state at the end.
    // If the first Step returns false, those are still built, from the initial state.
    while (replay.Step()) {
        BuildWorkgroupsChart(state.Channels());
        BuildActiveIdleChart(state.LiveProcesses());
    }
    BuildWorkloadChart(state.ProcessWorkloads(), 0);
    BuildWorkloadChart(state.ProcessorWorkloads(), 0);
    BuildWorkloadChart(state.ChannelWorkloads(), 1);
}

class ChartsTarget : public DamagedCharts {
public:
    void Try(std::string_view input) override {
        const ChartFiles& files = Unpack(input);
        // Each builder has its own AllowingErrors, so an Error in one does not keep the later ones
        // from running, while an exception of another type leaves Try.
        for (const auto build : {Activity, Assignment, ProfileColumns, Utilization, Channels, MemoryAccesses,
                                 Tree, RunMetrics, TopologyDrawing, ChannelColumns, Workpool})
            AllowingErrors([&] { build(files); });
    }
};

} // namespace

std::unique_ptr<Target> MakeChartsTarget() {
    return std::make_unique<ChartsTarget>();
}

} // namespace vorlan::fuzz
