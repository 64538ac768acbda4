// The time slots that packets have reserved on the links of one processor. A slot is half a link delay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorlan {

class LinkSlots {
public:
    /// Reserves the first free slot from `earliest` on. Reservations that end before both it and the
    /// horizon are forgotten.
    int64_t Reserve(int64_t earliest, int64_t horizon);

    /// How many free slots follow a slot just reserved, without a break.
    int64_t FreeAfter(int64_t slot) const;
    /// Reserves that many of them.
    void Extend(int64_t slot, int64_t count);

private:
    struct LinkInterval {
        int64_t from;
        int64_t to;
    };

    size_t FirstReaching(int64_t slot) const;
    void MergeWithNext(size_t index);

    std::vector<LinkInterval> intervals_; // sorted; they neither overlap nor touch
};

} // namespace vorlan
