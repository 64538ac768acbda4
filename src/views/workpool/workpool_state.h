// What the workpool events so far have done: who works for which channel, and how much work has been moved.
#pragma once

#include "simulator/charts/chart_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vorlan {

enum class WorkerActivity : uint8_t { getting, working, waiting };

struct Worker {
    int32_t process = 0;
    WorkerActivity activity = WorkerActivity::working;
    bool operator==(const Worker&) const = default;
};

struct WorkpoolChannel {
    int32_t itemCount = 0;
    std::optional<int32_t> putter; // the process that puts an item in at this step
    std::vector<Worker> group;     // all that ever asked for work here, in the order of their first asking
    bool operator==(const WorkpoolChannel&) const = default;
};

struct Workload {
    int32_t putwork = 0;
    int32_t getwork = 0;
    bool operator==(const Workload&) const = default;
};

class WorkpoolState {
public:
    /// Before the first event of the run.
    explicit WorkpoolState(const GeneralData& summary);

    /// The last event is over: its putter has gone, or its getter is at work.
    void FinishEvent();
    void Apply(WorkpoolEvent event);

    double Time() const { return time_; }
    /// Channel 1 comes first, here and in ChannelWorkloads.
    const std::vector<WorkpoolChannel>& Channels() const { return channels_; }
    const std::vector<Workload>& ProcessWorkloads() const { return processWorkloads_; }
    const std::vector<Workload>& ProcessorWorkloads() const { return processorWorkloads_; }
    const std::vector<Workload>& ChannelWorkloads() const { return channelWorkloads_; }
    const std::vector<LiveProcess>& LiveProcesses() const { return live_; }

    bool operator==(const WorkpoolState&) const = default;

private:
    WorkpoolChannel& Channel(int32_t number);
    void CountOperation(const WorkpoolEventHead& event);

    std::vector<WorkpoolChannel> channels_;
    std::vector<Workload> processWorkloads_;
    std::vector<Workload> processorWorkloads_;
    std::vector<Workload> channelWorkloads_;
    std::vector<LiveProcess> live_;
    std::optional<WorkpoolEventHead> unfinished_;
    double time_ = 0;
};

} // namespace vorlan
