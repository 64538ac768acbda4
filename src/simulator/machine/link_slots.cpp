/*
 * Books link time as sorted intervals of reserved slots. Reserve takes one slot; a caller can then
 * ask FreeAfter how far the free run behind it goes and claim part of it with Extend. Both look
 * the slot up again, so it must still be reserved.
 */
#include "simulator/machine/link_slots.h"

#include <algorithm>
#include <limits>

namespace vorlan {

int64_t LinkSlots::Reserve(int64_t earliest, int64_t horizon) {
    // A later request from before the horizon could be given a slot whose reservation was dropped
    // here.
    const size_t old = FirstReaching(std::min(earliest - 1, horizon));
    intervals_.erase(intervals_.begin(), intervals_.begin() + static_cast<ptrdiff_t>(old));

    const size_t index = FirstReaching(earliest - 1);
    // The interval found contains earliest or ends just before it, so its next slot is the first
    // free one. With 5 to 7 and 9 reserved, a request from 6 gets 8, and the merge leaves 5 to 9.
    if (index < intervals_.size() && intervals_[index].from <= earliest)
        ++intervals_[index].to;
    else
        intervals_.insert(intervals_.begin() + static_cast<ptrdiff_t>(index), {earliest, earliest});
    // Read before the merge, which may move the interval's end further on.
    const int64_t slot = intervals_[index].to;
    MergeWithNext(index);
    return slot;
}

int64_t LinkSlots::FreeAfter(int64_t slot) const {
    const size_t index = FirstReaching(slot);
    if (intervals_[index].to > slot)
        return 0;
    return index + 1 < intervals_.size() ? intervals_[index + 1].from - slot - 1
                                         : std::numeric_limits<int64_t>::max();
}

// The count must not exceed FreeAfter(slot), or the interval would overlap the next one.
void LinkSlots::Extend(int64_t slot, int64_t count) {
    const size_t index = FirstReaching(slot);
    intervals_[index].to += count;
    MergeWithNext(index);
}

size_t LinkSlots::FirstReaching(int64_t slot) const {
    const auto found =
        std::partition_point(intervals_.begin(), intervals_.end(),
                             [slot](const LinkInterval& interval) { return interval.to < slot; });
    return found - intervals_.begin();
}

void LinkSlots::MergeWithNext(size_t index) {
    if (index + 1 < intervals_.size() && intervals_[index + 1].from == intervals_[index].to + 1) {
        intervals_[index].to = intervals_[index + 1].to;
        intervals_.erase(intervals_.begin() + static_cast<ptrdiff_t>(index) + 1);
    }
}

} // namespace vorlan
