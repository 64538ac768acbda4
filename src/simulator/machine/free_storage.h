// The free words of the machine's memory. Programs can see addresses, so allocation is strictly first fit.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/zeroed_array.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vorlan {

/// The size of the hole that starts at each address, under a tree of maxima.
class HoleIndex {
public:
    static constexpr int32_t NoHole = -1;

    HoleIndex();

    int32_t SizeAt(int32_t start) const { return levels_.front()[start]; }
    int32_t Largest() const { return levels_.back()[0]; }
    /// A size of 0 removes the hole.
    void Set(int32_t start, int32_t size);
    /// The lowest hole of at least that size, which must not exceed Largest().
    int32_t FirstFit(int32_t size) const;
    /// The start of the last hole that starts below the address, or NoHole.
    int32_t LastBelow(int32_t address) const;

private:
    static constexpr int32_t Fanout = 16;

    std::vector<ZeroedArray<int32_t>> levels_; // each entry is the maximum of Fanout entries one level down
};

class FreeBlockList {
public:
    explicit FreeBlockList(int32_t firstFree) : top_(firstFree) {}

    /// The first of n words, n at least 1; nothing when no free block is large enough.
    std::optional<int32_t> AllocStorage(int64_t n) {
        if (n <= holes_.Largest())
            return TakeFromHole(static_cast<int32_t>(n));
        if (n > StackSize - top_)
            return std::nullopt;
        return std::exchange(top_, top_ + static_cast<int32_t>(n));
    }

    /// Refuses, with false, words that lie outside the memory or are free already.
    [[nodiscard]] bool FreeStorage(int32_t start, int32_t n) {
        // Most often it is the frame of the latest call, on top, with no hole below to join.
        if (holes_.Largest() == 0 && start >= 0 && n >= 1 && int64_t{start} + n == top_) {
            top_ = start;
            return true;
        }
        return FreeAmongHoles(start, n);
    }

private:
    int32_t TakeFromHole(int32_t n);
    bool FreeAmongHoles(int32_t start, int32_t n);

    // All words from top_ on are free. Calls and returns mostly just move it, and leave the index alone.
    int32_t top_;
    HoleIndex holes_; // below top_; they touch neither it nor each other
};

} // namespace vorlan
