// Finds the read that took each written message: the k-th write of a channel goes with its k-th read.
#pragma once

#include "simulator/charts/chart_records.h"

#include <vector>

namespace vorlan {

struct MessagePair {
    ChannelWriteRecord write;
    ChannelReadRecord read;
    bool operator==(const MessagePair&) const = default;
};

/// In the order of the writes. A write that was never read is left out.
std::vector<MessagePair> PairMessages(std::vector<ChannelWriteRecord> writes,
                                      const std::vector<ChannelReadRecord>& reads);

/// The pairs of the channel write and read files.
std::vector<MessagePair> ReadMessagePairs(const ChartFiles& files);

} // namespace vorlan
