#include "simulator/machine/segment_list.h"

#include "platform/arithmetic.h"

#include <bit>

namespace vorlan {

void SegmentNode::MarkStart(int32_t start) {
    if (const int first = std::countr_one(starts_); first < Capacity) {
        segments_[first].start = start;
        starts_ |= 1U << first;
    }
}

void SegmentNode::MarkEnd(int32_t end) {
    if (const int first = std::countr_one(ends_); first < Capacity) {
        segments_[first].end = end;
        ends_ |= 1U << first;
    }
}

void SegmentNode::DropLast() {
    if (starts_ == 0)
        return;
    const uint32_t last = std::bit_floor(starts_);
    segments_[std::countr_zero(last)] = {};
    starts_ &= ~last;
    ends_ &= ~last;
}

int32_t SegmentList::IndexOf(int32_t process) const {
    return process >= 0 && process < std::ssize(indexes_) ? indexes_[process] : -1;
}

SegmentNode* SegmentList::Find(int32_t process) {
    const int32_t index = IndexOf(process);
    return index < 0 ? nullptr : &nodes_[index];
}

SegmentNode& SegmentList::FindOrAdd(int32_t process) {
    if (SegmentNode* const node = Find(process))
        return *node;
    if (process >= std::ssize(indexes_))
        indexes_.resize(process + 1, -1);
    indexes_[process] = static_cast<int32_t>(nodes_.size());
    return nodes_.emplace_back(process);
}

int32_t SegmentList::ResolveAddress(int32_t address, int32_t level, int32_t process) const {
    // A process that has made no call works in the frames of the main process.
    const auto& segments = nodes_[std::max(IndexOf(process), 0)].Segments();
    int32_t segment = level - 2; // level 1 is the main frame, which no segment holds
    while (segment >= 0 && address < segments[segment].start)
        --segment;
    if (segment < 0)
        return address;

    int64_t shown = int64_t{address} - segments[segment].start + nodes_.front().Segments().front().start;
    for (int32_t below = 0; below < segment; ++below)
        shown += segments[below].end - segments[below].start;
    return Saturate(shown);
}

} // namespace vorlan
