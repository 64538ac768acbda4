// The arrows of the channel communication chart.
#pragma once

#include "views/message_pairs.h"
#include "widgets/chart/chart_data.h"

#include <cstdint>
#include <vector>

namespace vorlan {

/// What the vertical axis stands for.
enum class ChannelView : uint8_t { process, processor };

struct ChannelRange {
    int32_t first = 1;
    int32_t last = ChannelLimit;
};

/// Series j, which has entry j of the legend, stands for the j-th channel of the range. The series end with
/// the highest channel that has an arrow.
class ChannelChartModel {
public:
    ChannelChartModel() = default;
    /// Raises when the channel of a series is not in the file of names.
    ChannelChartModel(const std::vector<MessagePair>& messages, const ChannelNames& names, ChannelView view,
                      ChannelRange range);

    /// The arrows are in the order of the writes.
    const ChartContent& Content() const { return content_; }
    /// The name of the arrow's channel, and the value that it carried.
    QString DescribeArrow(size_t arrow) const;
    /// Where the arrows of series 0 begin.
    std::vector<QPointF> FirstSeriesPoints() const;

    bool operator==(const ChannelChartModel&) const = default;

private:
    ChartContent content_;
    std::vector<size_t> seriesOfArrow_;
};

} // namespace vorlan
