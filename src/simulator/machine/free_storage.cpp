/*
 * Allocates and frees blocks below top_ through a tree of maxima. HoleIndex stores each hole's
 * size at its start address, and the upper levels let FirstFit and LastBelow pass over groups
 * without a suitable hole. TakeFromHole and FreeAmongHoles change holes only through Set, which
 * keeps the tree consistent.
 */
#include "simulator/machine/free_storage.h"

#include <algorithm>

namespace vorlan {

HoleIndex::HoleIndex() {
    for (int32_t entries = StackSize; entries > 1;) {
        // Each level is rounded up to whole groups, so that Set can read Fanout children without a
        // bounds check. A StackSize of 1000 would give levels of 1008, 64 and 16 entries, and then
        // the root.
        entries = (entries + Fanout - 1) / Fanout;
        levels_.emplace_back(entries * Fanout);
    }
    levels_.emplace_back(1);
}

void HoleIndex::Set(int32_t start, int32_t size) {
    levels_.front()[start] = size;
    int32_t entry = start;
    for (size_t level = 1; level < levels_.size(); ++level) {
        entry /= Fanout;
        const int32_t* const children = &levels_[level - 1][entry * Fanout];
        int32_t largest = 0;
        for (int32_t child = 0; child < Fanout; ++child)
            largest = std::max(largest, children[child]);
        // If this maximum is unchanged, so are all those above it.
        if (levels_[level][entry] == largest)
            break;
        levels_[level][entry] = largest;
    }
}

int32_t HoleIndex::FirstFit(int32_t size) const {
    int32_t entry = 0;
    for (size_t level = levels_.size() - 1; level-- > 0;) {
        entry *= Fanout;
        // Needs no bound: the parent's maximum promises a fitting entry in this group. Taking the
        // leftmost at each level gives the lowest address.
        while (levels_[level][entry] < size)
            ++entry;
    }
    return entry;
}

int32_t HoleIndex::LastBelow(int32_t address) const {
    if (Largest() == 0)
        return NoHole;
    // Go left, climbing at the edge of each group, to an entry with a hole under it; then down on the right.
    size_t level = 0;
    int32_t entry = address - 1;
    // From address 35 it tries 34, 33 and 32, then climbs to the entry for 16 to 31.
    while (entry >= 0 && levels_[level][entry] == 0) {
        if (entry % Fanout == 0) {
            entry /= Fanout;
            ++level;
        }
        --entry;
    }
    if (entry < 0)
        return NoHole;
    while (level-- > 0) {
        entry = entry * Fanout + Fanout - 1;
        while (levels_[level][entry] == 0)
            --entry;
    }
    return entry;
}

int32_t FreeBlockList::TakeFromHole(int32_t n) {
    const int32_t start = holes_.FirstFit(n);
    // Taking 4 words from a hole of 10 at 100 leaves a hole of 6 at 104.
    if (const int32_t rest = holes_.SizeAt(start) - n; rest > 0)
        holes_.Set(start + n, rest);
    holes_.Set(start, 0);
    return start;
}

bool FreeBlockList::FreeAmongHoles(int32_t start, int32_t n) {
    if (start < 0 || n < 1 || int64_t{start} + n > top_)
        return false;
    const int32_t end = start + n;

    bool joinsHoleBelow = false;
    // Searching below end, not start, also finds a hole that begins inside the block. Holes do not
    // overlap, so if the last one ends by start, none reaches into the block.
    if (const int32_t below = holes_.LastBelow(end); below != HoleIndex::NoHole) {
        const int32_t belowEnd = below + holes_.SizeAt(below);
        if (belowEnd > start)
            return false;
        joinsHoleBelow = belowEnd == start;
        if (joinsHoleBelow)
            start = below;
    }

    // The block joins the free words at the top, and a hole that it touches must leave the index,
    // which covers only words below top_.
    if (end == top_) {
        top_ = start;
        if (joinsHoleBelow)
            holes_.Set(start, 0);
        return true;
    }
    const int32_t above = holes_.SizeAt(end);
    // Freeing 110 to 119 between holes of 10 words at 100 and 120 leaves one hole of 30 at 100.
    holes_.Set(start, end + above - start);
    if (above > 0)
        holes_.Set(end, 0);
    return true;
}

} // namespace vorlan
