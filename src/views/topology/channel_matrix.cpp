/*
 * Maps each pair of receiver and sender to a channel name, by joining the messages with the
 * channel idents.
 */
#include "views/topology/channel_matrix.h"

#include <unordered_map>

namespace vorlan {

ChannelMatrix::ChannelMatrix(const std::vector<ChannelIdentRecord>& idents,
                             const std::vector<MessagePair>& messages) {
    std::unordered_map<int32_t, std::string> channelNames;
    for (const ChannelIdentRecord& ident : idents)
        channelNames[ident.channel] = ident.name;
    // A later message between the same two processors replaces the earlier name. A channel without
    // an ident gets an empty name.
    for (const auto& [write, read] : messages)
        names_[{read.processor, write.processor}] = channelNames[write.channel];
}

std::string ChannelMatrix::NameOfChannel(int32_t receiver, int32_t sender) const {
    const auto entry = names_.find({receiver, sender});
    return entry == names_.end() ? "" : entry->second;
}

} // namespace vorlan
