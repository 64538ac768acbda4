/*
 * Makes a triangle for each access, with its row and label chosen by the view and its colour by
 * the kind.
 */
#include "views/memory_access/memory_access_model.h"

#include "views/memory_access/access_placement.h"
#include "widgets/colours.h"

#include <array>

namespace vorlan {
namespace {

/// In the order of AccessKind.
constexpr std::array AccessKindColours = {White, Green, Red, Fuchsia, Lime, Yellow, Red, Green, Aqua};
// AccessKindColour indexes the table without a check, so the table has to reach exactly as far as
// maChanWait.
static_assert(AccessKindColours.size() == static_cast<size_t>(AccessKind::maChanWait) + 1);

} // namespace

QColor AccessKindColour(AccessKind kind) {
    return AccessKindColours[static_cast<size_t>(kind)];
}

ChartContent BuildAccessChart(const std::vector<MemoryAccessEvent>& accesses, AccessView view) {
    ChartContent chart{.markerStyle = {.shape = MarkerShape::DownTriangle}};
    chart.markers.reserve(accesses.size());
    AccessPlacement placement;
    for (const MemoryAccessEvent& access : accesses) {
        // An access by process 2 to location 40 is in row 40 with label 2, or in row 2 with label
        // 40.
        const int32_t row = view == AccessView::location ? access.location : access.process;
        const int32_t label = view == AccessView::location ? access.process : access.location;
        // One placement serves the whole chart, because each position depends on the accesses
        // before it.
        chart.markers.push_back(
            {QPointF(placement.Place(access), row), AccessKindColour(access.kind), QString::number(label)});
    }
    return chart;
}

} // namespace vorlan
