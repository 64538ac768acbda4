// A channel: its messages in the order of their arrival, and the processes that wait to read.
#pragma once

#include <cstdint>
#include <deque>

namespace vorlan {

struct ProcessRecord;

struct MessageItem {
    int32_t value = 0;    // for an array or record, the address of a temporary block with its copy
    double realvalue = 0; // when value is RealMarker
    double arrival = 0;
};

class MessageQueue {
public:
    /// Queues the message at least channelTime after the one before it. It overtakes a later message only
    /// where the gap in front of that one leaves room. Gives the message as it stands in the queue.
    const MessageItem& Insert(MessageItem message, int32_t channelTime);
    MessageItem TakeFirst();

    const std::deque<MessageItem>& Items() const { return items_; }
    bool HasArrived(double time) const { return !items_.empty() && items_.front().arrival <= time; }

private:
    std::deque<MessageItem>::iterator PlaceFor(double arrival, int32_t channelTime);

    std::deque<MessageItem> items_;
    // No message that arrives after lastGap_ has room in front of it at gapChannelTime_. So a backlog from
    // many writers, which is packed tight, is not searched.
    double lastGap_ = 0;
    int32_t gapChannelTime_ = -1;
};

struct ChannelEntry {
    MessageQueue messages;
    std::deque<ProcessRecord*> readers;
    double busyuntil = 0; // it serves one read at a time
};

} // namespace vorlan
