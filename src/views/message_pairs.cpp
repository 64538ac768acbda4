/*
 * Queues the reads by channel and lets each write take the front of its channel's queue. Times are
 * not compared, so both lists must already be in order of occurrence.
 */
#include "views/message_pairs.h"

#include <queue>

#include <unordered_map>

namespace vorlan {

std::vector<MessagePair> PairMessages(std::vector<ChannelWriteRecord> writes,
                                      const std::vector<ChannelReadRecord>& reads) {
    std::unordered_map<int32_t, std::queue<ChannelReadRecord>> unpairedByChannel;
    for (const ChannelReadRecord& read : reads)
        unpairedByChannel[read.channel].push(read);

    std::vector<MessagePair> pairs;
    for (ChannelWriteRecord& write : writes) {
        std::queue<ChannelReadRecord>& unpaired = unpairedByChannel[write.channel];
        // With three writes and two reads on a channel, the third write finds the queue empty.
        // Reads left over are dropped too.
        if (unpaired.empty())
            continue;
        pairs.push_back({std::move(write), unpaired.front()});
        unpaired.pop();
    }
    return pairs;
}

std::vector<MessagePair> ReadMessagePairs(const ChartFiles& files) {
    return PairMessages(ReadChannelWrites(files), ReadChannelReads(files));
}

} // namespace vorlan
