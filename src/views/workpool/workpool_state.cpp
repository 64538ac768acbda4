/*
 * Folds workpool events into channel groups, item counts and workload bars. Apply makes an event's
 * immediate change and keeps its head in unfinished_. FinishEvent must run before the next Apply,
 * because it uses that head to take the putter away or set the getter working.
 */
#include "views/workpool/workpool_state.h"

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

// A process stands in a group once: asking again changes its activity but not its place.
void JoinGroup(WorkpoolChannel& channel, int32_t process, WorkerActivity activity) {
    const auto member = std::ranges::find(channel.group, process, &Worker::process);
    if (member == channel.group.end())
        channel.group.push_back({process, activity});
    else
        member->activity = activity;
}

void ApplyPutwork(WorkpoolChannel& channel, int32_t process) {
    ++channel.itemCount;
    channel.putter = process;
}

void ApplyGetwork(WorkpoolChannel& channel, int32_t process) {
    // A Getwork on a channel with 0 items leaves 0, not -1.
    channel.itemCount = std::max(channel.itemCount - 1, 0);
    JoinGroup(channel, process, WorkerActivity::getting);
}

/// The bars grow as needed, because the processors that a run used need not be the lowest-numbered ones.
void IncrementBar(std::vector<Workload>& workloads, size_t index, AccessKind kind) {
    // Index 5 with 3 bars grows the row to 6, the new ones starting at zero.
    if (index >= workloads.size())
        workloads.resize(index + 1);
    ++(kind == AccessKind::maChanWrite ? workloads[index].putwork : workloads[index].getwork);
}

} // namespace

WorkpoolState::WorkpoolState(const GeneralData& summary)
    : channels_(summary.channelCount), processWorkloads_(summary.processCount),
      processorWorkloads_(summary.processorsUsed), channelWorkloads_(summary.channelCount) {}

void WorkpoolState::FinishEvent() {
    // Emptying unfinished_ makes a second call, or one before the first event, do nothing.
    const std::optional<WorkpoolEventHead> event = std::exchange(unfinished_, std::nullopt);
    if (!event)
        return;
    WorkpoolChannel& channel = Channel(event->channel);
    channel.putter.reset();
    if (event->kind == AccessKind::maChanRead)
        JoinGroup(channel, event->process, WorkerActivity::working);
}

void WorkpoolState::Apply(WorkpoolEvent event) {
    const WorkpoolEventHead& head = event.head;
    WorkpoolChannel& channel = Channel(head.channel);
    switch (head.kind) {
    case AccessKind::maChanWrite: ApplyPutwork(channel, head.process); break;
    case AccessKind::maChanRead: ApplyGetwork(channel, head.process); break;
    default: JoinGroup(channel, head.process, WorkerActivity::waiting); break;
    }
    // A wait moves no work, so it changes the group but no bar.
    if (head.kind != AccessKind::maChanWait)
        CountOperation(head);
    time_ = head.time;
    unfinished_ = head;
    live_ = std::move(event.live);
}

/// The summary need not count a channel that was only ever waited on. That is where a deadlocked run stands
/// still, so such a channel is added when it first appears.
WorkpoolChannel& WorkpoolState::Channel(int32_t number) {
    // Number 5 with 3 channels adds 4 and 5, in both vectors so that they stay equally long.
    // Growth can move the channels, so don't hold a returned reference across another call.
    if (number > std::ssize(channels_)) {
        channels_.resize(number);
        channelWorkloads_.resize(number);
    }
    return channels_.at(number - 1);
}

void WorkpoolState::CountOperation(const WorkpoolEventHead& event) {
    IncrementBar(processWorkloads_, event.process, event.kind);
    IncrementBar(processorWorkloads_, event.processor, event.kind);
    // Channel numbers start at 1, while process and processor numbers are indexes already.
    IncrementBar(channelWorkloads_, event.channel - 1, event.kind);
}

} // namespace vorlan
