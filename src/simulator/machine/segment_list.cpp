#include "simulator/machine/segment_list.h"

#include "platform/arithmetic.h"

namespace vorlan {

SegmentNode& SegmentList::Add(int32_t process) {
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
