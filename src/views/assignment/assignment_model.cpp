/*
 * Turns each assignment record into one marker: process 7 put on processor 3 at time 12 becomes a
 * "7" at (12, 3), in the colour of processor 3.
 */
#include "views/assignment/assignment_model.h"

#include "views/series_palette.h"

namespace vorlan {

ChartContent AssignmentContent(const std::vector<AssignmentEvent>& events) {
    ChartContent content{
        .markerStyle = {.shape = MarkerShape::DownTriangle, .labelPlace = LabelPlace::Above}};
    for (const AssignmentEvent& event : events) {
        content.markers.push_back({QPointF(event.time, event.processor), SeriesColour(event.processor),
                                   QString::number(event.process)});
    }
    return content;
}

} // namespace vorlan
