#include "views/workpool/workpool_state.h"

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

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
    channel.itemCount = std::max(channel.itemCount - 1, 0);
    JoinGroup(channel, process, WorkerActivity::getting);
}

/// The bars grow as needed, because the processors that a run used need not be the lowest-numbered ones.
void IncrementBar(std::vector<Workload>& workloads, size_t index, AccessKind kind) {
    if (index >= workloads.size())
        workloads.resize(index + 1);
    ++(kind == AccessKind::maChanWrite ? workloads[index].putwork : workloads[index].getwork);
}

} // namespace

WorkpoolState::WorkpoolState(const GeneralData& summary)
    : channels_(summary.channelCount), processWorkloads_(summary.processCount),
      processorWorkloads_(summary.processorsUsed), channelWorkloads_(summary.channelCount) {}

void WorkpoolState::FinishEvent() {
    const std::optional<WorkpoolEventHead> event = std::exchange(unfinished_, std::nullopt);
    if (!event)
        return;
    WorkpoolChannel* channel = FindChannel(event->channel);
    if (!channel)
        return;
    channel->putter.reset();
    if (event->kind == AccessKind::maChanRead)
        JoinGroup(*channel, event->process, WorkerActivity::working);
}

void WorkpoolState::Apply(WorkpoolEvent event) {
    const WorkpoolEventHead& head = event.head;
    if (WorkpoolChannel* channel = FindChannel(head.channel)) {
        switch (head.kind) {
        case AccessKind::maChanWrite: ApplyPutwork(*channel, head.process); break;
        case AccessKind::maChanRead: ApplyGetwork(*channel, head.process); break;
        default: JoinGroup(*channel, head.process, WorkerActivity::waiting); break;
        }
    }
    if (head.kind != AccessKind::maChanWait)
        CountOperation(head);
    time_ = head.time;
    unfinished_ = head;
    live_ = std::move(event.live);
}

/// Null for a channel that the summary does not count, such as one that was only ever waited on.
WorkpoolChannel* WorkpoolState::FindChannel(int32_t number) {
    return number >= 1 && number <= std::ssize(channels_) ? &channels_[number - 1] : nullptr;
}

void WorkpoolState::CountOperation(const WorkpoolEventHead& event) {
    IncrementBar(processWorkloads_, event.process, event.kind);
    IncrementBar(processorWorkloads_, event.processor, event.kind);
    if (FindChannel(event.channel))
        IncrementBar(channelWorkloads_, event.channel - 1, event.kind);
}

} // namespace vorlan
