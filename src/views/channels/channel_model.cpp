/*
 * Turns pairs of writes and reads into coloured, labelled arrows and a legend. The constructor
 * does all the work: it drops pairs outside the range, numbers the series from the first channel
 * and then names them. A list parallel to the arrows keeps the series of each, and both queries
 * depend on it.
 */
#include "views/channels/channel_model.h"

#include "views/series_palette.h"
#include "widgets/text_conversion.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

/// The record is that of a write or of a read.
template <typename Record>
QPointF PlaceOf(const Record& record, ChannelView view) {
    return QPointF(std::trunc(record.time),
                   view == ChannelView::processor ? record.processor : record.process);
}

} // namespace

ChannelChartModel::ChannelChartModel(const std::vector<MessagePair>& messages, const ChannelNames& names,
                                     ChannelView view, ChannelRange range) {
    // A first channel below 1 counts as 1. With the range 3 to 9, a write on channel 5 belongs to
    // series 2.
    const int32_t first = std::max(range.first, 1);
    int32_t highest = 0;
    for (const auto& [write, read] : messages) {
        if (write.channel < first || write.channel > range.last)
            continue;
        const size_t series = write.channel - first;
        content_.arrows.push_back(
            {PlaceOf(write, view), PlaceOf(read, view), SeriesColour(series), ToQString(write.value)});
        seriesOfArrow_.push_back(series);
        highest = std::max(highest, write.channel);
    }
    // Channels without an arrow get an entry too, because series numbers index the legend. With no
    // arrow at all, highest stays 0 and the legend is empty.
    for (int32_t channel = first; channel <= highest; ++channel)
        content_.legend.push_back({ToQString(names.ReadChannelName(channel)), SeriesColour(channel - first)});
}

QString ChannelChartModel::DescribeArrow(size_t arrow) const {
    return content_.legend[seriesOfArrow_[arrow]].title + ": " + content_.arrows[arrow].label;
}

std::vector<QPointF> ChannelChartModel::FirstSeriesPoints() const {
    std::vector<QPointF> points;
    for (size_t arrow = 0; arrow < content_.arrows.size(); ++arrow) {
        if (seriesOfArrow_[arrow] == 0)
            points.push_back(content_.arrows[arrow].from);
    }
    return points;
}

} // namespace vorlan
