/*
 * Turns recorded events into what the activity chart draws. ActivityContent sizes the rows,
 * replays the state events in the order given to extend one coloured line for each process, and
 * marks those that never terminated. ProcessTitles builds the matching legend from the creation
 * events.
 */
#include "views/activity/activity_model.h"

#include "widgets/colours.h"
#include "widgets/text_conversion.h"

#include <algorithm>
#include <array>

namespace vorlan {
namespace {

/// In the order of ProcessState.
constexpr std::array StateColours = {Green, Red, Blue, Aqua, Yellow, White};
// Fails the build when a state is added before procTerminated without a colour; a mere change of
// order passes unnoticed.
static_assert(StateColours.size() == static_cast<size_t>(ProcessState::procTerminated) + 1);

/// The old state's colour runs up to this long before a change.
constexpr double ChangeLead = 0.1;
constexpr MarkerStyle FinalStateMarker{.shape = MarkerShape::Diamond, .reach = {5, 5}};

/// With shared memory no message is ever under way, so a delay is shown as being blocked.
QColor LineColour(ProcessState state, TopologyKind topology) {
    const bool shownAsBlocked = state == ProcessState::procDelayed && topology == TopologyKind::SHARED;
    return StateColour(shownAsBlocked ? ProcessState::procBlocked : state);
}

// If process 2 runs from 5 and blocks at 8, its line gets (5, 2) in red, then (7.9, 2) in red and
// (8, 2) in blue. Without the middle point the red would not be held until just before the change.
// Termination adds only the lead point, so the line ends there.
void Extend(ColouredLine& line, const ProcessStateEvent& event, const QColor& colour) {
    if (!line.empty()) {
        line.push_back({QPointF(event.time - ChangeLead, event.process), line.back().colour});
        if (event.state == ProcessState::procTerminated)
            return;
    }
    line.push_back({QPointF(event.time, event.process), colour});
}

// Events index the lines unchecked, so the highest process number among them must fit: a count of
// 3 with an event for process 4 gives 5 rows. At least one row is needed for the main process.
size_t RowCount(const GeneralData& summary, const std::vector<ProcessStateEvent>& events) {
    int32_t count = std::max(summary.processCount, 1);
    for (const ProcessStateEvent& event : events)
        count = std::max(count, event.process + 1);
    return count;
}

} // namespace

QColor StateColour(ProcessState state) {
    return StateColours[static_cast<size_t>(state)];
}

ChartContent ActivityContent(const GeneralData& summary, const std::vector<ProcessStateEvent>& events) {
    ChartContent content{.markerStyle = FinalStateMarker};
    content.lines.resize(RowCount(summary, events));
    std::vector<ProcessState> lastStates(content.lines.size(), ProcessState::procReady);
    const auto record = [&](const ProcessStateEvent& event) {
        lastStates[event.process] = event.state;
        Extend(content.lines[event.process], event, LineColour(event.state, summary.topology));
    };

    // The main process is taken to run from time 0, so row 0 has a line even when there are no
    // events.
    record({.process = 0, .state = ProcessState::procRunning, .time = 0});
    std::ranges::for_each(events, record);

    // The marker shows the true last state, not the line's colour: a process left delayed with
    // shared memory has a blue line that ends in an aqua diamond.
    for (size_t process = 0; process < content.lines.size(); ++process) {
        const ColouredLine& line = content.lines[process];
        if (!line.empty() && lastStates[process] != ProcessState::procTerminated)
            content.markers.push_back({line.back().at, StateColour(lastStates[process])});
    }
    return content;
}

std::vector<LegendEntry> ProcessTitles(size_t processCount, const std::vector<ProcessEvent>& events) {
    std::vector<LegendEntry> entries;
    entries.reserve(processCount);
    for (size_t process = 0; process < processCount; ++process)
        entries.push_back({QString::number(process), White});

    std::vector<int> titlesGiven(processCount);
    for (const ProcessEvent& event : events) {
        const size_t process = event.process;
        // A negative process number has become a huge size_t and fails the bound too. Each
        // accepted creation rebuilds the title from the number, so a later name replaces an
        // earlier one, until NamingCreations have been taken.
        if (event.kind == ProcessEventKind::creation && process < processCount &&
            titlesGiven[process] < NamingCreations) {
            ++titlesGiven[process];
            entries[process].title = QString::number(process) + "  " + ToQString(event.name);
        }
    }
    return entries;
}

} // namespace vorlan
