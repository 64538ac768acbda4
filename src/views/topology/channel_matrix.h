// The channels over which the processors of a run sent each other messages.
#pragma once

#include "views/message_pairs.h"

#include <map>
#include <string>
#include <utility>

namespace vorlan {

class ChannelMatrix {
public:
    ChannelMatrix() = default;
    ChannelMatrix(const std::vector<ChannelIdentRecord>& idents, const std::vector<MessagePair>& messages);

    /// The name of the channel of the last such message. Empty when there was none, or it has no name.
    std::string NameOfChannel(int32_t receiver, int32_t sender) const;

    bool operator==(const ChannelMatrix&) const = default;

private:
    std::map<std::pair<int32_t, int32_t>, std::string> names_; // by receiver and sender
};

} // namespace vorlan
