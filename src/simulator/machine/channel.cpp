/*
 * Keeps a channel's messages sorted by arrival while spacing them by the channel time. Insert asks
 * PlaceFor for a position, delays the message if its predecessor is too close, and then updates
 * lastGap_, the bound that lets PlaceFor skip most searches.
 */
#include "simulator/machine/channel.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

// With a channelTime of 5, a gap of 6.9 is cut to 6 and is too small; a gap of 7 leaves room.
bool LeavesRoom(const MessageItem& before, const MessageItem& after, int32_t channelTime) {
    return std::trunc(after.arrival - before.arrival) > channelTime + 1.0;
}

} // namespace

const MessageItem& MessageQueue::Insert(MessageItem message, int32_t channelTime) {
    // The old bound says nothing about another channelTime. The last arrival is a valid bound for
    // any, since no message comes after it.
    if (channelTime != gapChannelTime_ && !items_.empty())
        lastGap_ = items_.back().arrival;
    gapChannelTime_ = channelTime;

    const auto place = PlaceFor(message.arrival, channelTime);
    if (place != items_.begin())
        message.arrival = std::max(message.arrival, std::prev(place)->arrival + channelTime);

    if (items_.empty())
        lastGap_ = message.arrival;
    else if (place != items_.end())
        lastGap_ = std::max(lastGap_, place->arrival);
    else if (LeavesRoom(items_.back(), message, channelTime))
        lastGap_ = std::max(lastGap_, message.arrival);
    return *items_.insert(place, message);
}

std::deque<MessageItem>::iterator MessageQueue::PlaceFor(double arrival, int32_t channelTime) {
    if (items_.empty() || items_.front().arrival > arrival)
        return items_.begin();
    if (lastGap_ <= arrival)
        return items_.end();
    // For arrivals 10, 15 and 30, a channelTime of 5 and a new arrival at 12, the gap before 15 is
    // too small but the one before 30 is not. Insert then moves the message to 20.
    auto later = std::partition_point(items_.begin(), items_.end(),
                                      [arrival](const MessageItem& item) { return item.arrival <= arrival; });
    for (; later != items_.end() && later->arrival <= lastGap_; ++later) {
        if (LeavesRoom(*std::prev(later), *later, channelTime))
            return later;
    }
    // The search found no room behind this arrival, so the bound can drop to it.
    lastGap_ = arrival;
    return items_.end();
}

// The queue must not be empty. lastGap_ stays valid, because removing the front opens no gap
// between the others.
MessageItem MessageQueue::TakeFirst() {
    const MessageItem first = items_.front();
    items_.pop_front();
    return first;
}

} // namespace vorlan
