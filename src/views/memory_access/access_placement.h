// Moves accesses to the right, so that no two of one process or of one location are drawn on the same spot.
#pragma once

#include "simulator/charts/chart_records.h"

#include <cstdint>
#include <unordered_map>

namespace vorlan {

class AccessPlacement {
public:
    /// The time at which the access is drawn. Accesses are given in the order in which they happened.
    double Place(const MemoryAccessEvent& access);

private:
    /// The two ends of a channel work independently, so each has a mark of its own.
    struct LocationMarks {
        double writeSide = 0;
        double readSide = 0;
    };

    // A mark is the time at which the last access was drawn.
    std::unordered_map<int32_t, LocationMarks> locationMarks_;
    std::unordered_map<int32_t, double> processMarks_;
};

} // namespace vorlan
