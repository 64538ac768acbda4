/*
 * Turns each profile sample into a stack of coloured markers above the row of its processor.
 */
#include "views/profile/profile_model.h"

namespace vorlan {
namespace {

constexpr MarkerStyle LevelMarker{.shape = MarkerShape::Rectangle, .reach = {6, 2}};
/// Above the row of the processor.
constexpr std::array<double, 4> LevelHeights = {0.2, 0.4, 0.6, 0.8};
constexpr double FractionPerLevel = 0.25;

void AddProfilePoints(std::vector<Marker>& markers, const ProfileSample& sample) {
    for (size_t level = 0; level < LevelHeights.size(); ++level) {
        // The lowest rectangle is drawn even for an idle processor. A fraction of 0.5 on processor
        // 3 reaches levels 0, 1 and 2, so it gives rectangles at 3.2, 3.4 and 3.6.
        if (level == 0 || sample.busyFraction >= level * FractionPerLevel)
            markers.push_back({QPointF(sample.intervalStart, sample.processor + LevelHeights[level]),
                               ProfileLevelColours[level]});
    }
}

} // namespace

ChartContent ProfileContent(const std::vector<ProfileSample>& samples) {
    ChartContent content{.markerStyle = LevelMarker};
    for (const ProfileSample& sample : samples)
        AddProfilePoints(content.markers, sample);
    return content;
}

} // namespace vorlan
