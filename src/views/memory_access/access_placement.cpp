/*
 * Remembers when each location and each process was last drawn, and pushes an access past both
 * marks unless it already comes later. The placed time becomes the new mark, so the result depends
 * on the order of the calls.
 */
#include "views/memory_access/access_placement.h"

#include <algorithm>

namespace vorlan {
namespace {

// With marks 5 and 7, time 9 stays 9, while time 7 becomes 8.
double PlaceTime(double time, double locationMark, double processMark) {
    const double latestMark = std::max(locationMark, processMark);
    return time > latestMark ? time : latestMark + 1;
}

} // namespace

double AccessPlacement::Place(const MemoryAccessEvent& access) {
    auto& [writeSide, readSide] = locationMarks_[access.location];
    double& processMark = processMarks_[access.process];

    double time = access.time;
    switch (access.kind) {
    case AccessKind::maRead:
    case AccessKind::maWrite:
    case AccessKind::maLock:
    case AccessKind::maUnlock:
    case AccessKind::maSpin:
        // These kinds occupy both sides of a location, so they go past the later one and move
        // both.
        time = writeSide = readSide = PlaceTime(time, std::max(writeSide, readSide), processMark);
        break;
    case AccessKind::maChanWrite: time = writeSide = PlaceTime(time, writeSide, processMark); break;
    case AccessKind::maChanRead:
    case AccessKind::maChanWait: time = readSide = PlaceTime(time, readSide, processMark); break;
    case AccessKind::none: break;
    }
    processMark = time;
    return time;
}

} // namespace vorlan
