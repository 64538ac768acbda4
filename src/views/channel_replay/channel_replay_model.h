// Replays the channel writes and reads of a run, one instant at a time, on one queue for each channel.
#pragma once

#include "simulator/charts/chart_records.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

/// A channel as the last step left it.
struct ReplayedChannel {
    std::string name;
    std::deque<std::string> waiting; // oldest first

    // What happened in that step.
    std::vector<std::string> valuesRead;
    std::optional<int32_t> lastWriter;
    std::optional<int32_t> lastReader;

    bool operator==(const ReplayedChannel&) const = default;
};

/// The last write and the last read each get a step of their own, also when their time is that of the records
/// before them. So when the only write comes first, the first step shows nothing but its time.
class ChannelReplay {
public:
    ChannelReplay() = default;
    /// The names are those of the channels from 1 on. Records of other channels are left out, and so are
    /// reads for which no value is ever written.
    ChannelReplay(const std::vector<std::string>& names, std::vector<ChannelWriteRecord> writes,
                  const std::vector<ChannelReadRecord>& reads);

    /// Does nothing once the replay is done.
    void Next();
    bool IsDone() const { return writes_.IsDone() && reads_.IsDone(); }

    /// The instant of the last step; nothing before the first.
    std::optional<double> ReplayTime() const { return time_; }
    /// Channel 1 comes first.
    const std::vector<ReplayedChannel>& Channels() const { return channels_; }

    bool operator==(const ChannelReplay&) const = default;

private:
    template <typename Record>
    struct Track {
        std::vector<Record> records;
        size_t position = 0;

        bool IsDone() const { return position == records.size(); }
        bool IsAtLast() const { return position + 1 == records.size(); }
        const Record& Held() const { return records[position]; }
        /// Later than any record's when the track is done.
        double Time() const { return IsDone() ? 2 * MaxChartTime : Held().time; }
        /// The held record has this time, and is not the last.
        bool GoesOnAt(double time) const { return Time() == time && !IsAtLast(); }

        bool operator==(const Track&) const = default;
    };

    void ForgetLastStep();
    bool CanRead() const;
    bool ApplyWritesAt(double time);
    bool ApplyReadsAt(double time);
    void ApplyWrite();
    void ApplyRead();

    std::vector<ReplayedChannel> channels_;
    Track<ChannelWriteRecord> writes_;
    Track<ChannelReadRecord> reads_;
    std::optional<double> time_;
};

ChannelReplay LoadChannelLists(const ChartFiles& files);

} // namespace vorlan
