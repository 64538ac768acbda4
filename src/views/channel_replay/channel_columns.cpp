/*
 * Lays out a channel replay as figures and computes how large the picture is. Both entry points
 * build short-lived Column objects, which derive all positions from the column's number and the
 * lengths of its two lists. ColumnsSize visits every channel, while DrawChannels builds just the
 * columns that the exposed rectangle touches. The two must agree on the geometry, or figures would
 * fall outside the drawing's size.
 */
#include "views/channel_replay/channel_columns.h"

#include "widgets/text_conversion.h"

#include <algorithm>

namespace vorlan {
namespace {

using figure::ArrowHead;
using figure::Line;

constexpr QSize BoxSize(110, 20);
/// Column c ends at c times the pitch. The gap on its left holds the arrow and circle of a read.
constexpr int ColumnPitch = 160;
constexpr int ColumnGap = ColumnPitch - BoxSize.width();
constexpr int ColumnTop = 50;
/// A read's arrow leaves the middle of the first box below the header.
constexpr int ReadArrowTop = ColumnTop + BoxSize.height() + BoxSize.height() / 2;
constexpr int WriteArrowLength = 30;
constexpr int CircleSize = 40;
constexpr QSize LeastSize(100, 120);
constexpr int Margin = 50;

/// From the top: the header, the values just read, the waiting values.
class Column {
public:
    // Numbers count from 1: column 1 has its boxes from x = 50 to 160, column 2 from 210 to 320.
    // The channel is held by reference, so it must outlive the column.
    Column(const ReplayedChannel& channel, int number)
        : channel_(channel), left_(ColumnPitch * number - BoxSize.width()) {}

    int Right() const { return left_ + BoxSize.width(); }
    int Bottom() const { return ColumnTop + BoxSize.height() * BoxCount(); }

    /// The lower ends of the arrows, below which the circles hang.
    QPoint WriterEnd() const { return {left_ + BoxSize.width() / 2, Bottom() + WriteArrowLength}; }
    // The arrow grows with the queue: with no value waiting it ends at 80 + 20 = 100, with two at
    // 80 + 60 = 140.
    QPoint ReaderEnd() const {
        return {left_ - ColumnGap / 2, ReadArrowTop + BoxSize.height() * (WaitingCount() + 1)};
    }

    void Draw(Drawing& drawing, const QRect& exposed) const {
        // Turns the exposed heights into row numbers. A top of 95 gives (95 - 50) / 20 = 2, the
        // row that starts at 90. The clamps keep the rows within the column when the rectangle
        // reaches above or below it, as Box indexes the lists unchecked.
        const int first = std::max(0, (exposed.top() - ColumnTop) / BoxSize.height());
        const int last = std::min(BoxCount() - 1, (exposed.bottom() - ColumnTop) / BoxSize.height());
        for (int row = first; row <= last; ++row)
            drawing.emplace_back(Box(row));
        if (channel_.lastWriter)
            Append(drawing, WriteArrow(*channel_.lastWriter));
        if (channel_.lastReader)
            Append(drawing, ReadArrow(*channel_.lastReader));
    }

private:
    int ReadCount() const { return static_cast<int>(channel_.valuesRead.size()); }
    int WaitingCount() const { return static_cast<int>(channel_.waiting.size()); }
    int BoxCount() const { return 1 + ReadCount() + WaitingCount(); }

    figure::TextBox Box(int row) const {
        const QRect box(QPoint(left_, ColumnTop + BoxSize.height() * row), BoxSize);
        if (row == 0)
            return {box, ToQString(channel_.name), Aqua};
        if (row <= ReadCount())
            return {box, ToQString(channel_.valuesRead[row - 1]), Lime};
        // Writes go to the back of the queue, so the last box holds the newest value. When that
        // value was also read in the same step, it is among the values read and this line is not
        // reached.
        const bool justWritten = channel_.lastWriter && row == BoxCount() - 1;
        return {box, ToQString(channel_.waiting[row - 1 - ReadCount()]), justWritten ? Lime : White};
    }

    Drawing WriteArrow(int32_t process) const {
        const QPoint top(WriterEnd().x(), Bottom());
        return {Line{WriterEnd(), top}, ArrowHead{top, ArrowHead::Direction::Up},
                ProcessCircle(WriterEnd(), process)};
    }

    Drawing ReadArrow(int32_t process) const {
        const QPoint top(ReaderEnd().x(), ReadArrowTop);
        return {Line{ReaderEnd(), top}, ArrowHead{ReaderEnd(), ArrowHead::Direction::Down},
                Line{top, {left_, ReadArrowTop}}, ProcessCircle(ReaderEnd(), process)};
    }

    static figure::Circle ProcessCircle(QPoint top, int32_t process) {
        return {QRect(top.x() - CircleSize / 2, top.y(), CircleSize, CircleSize), QString::number(process),
                Yellow};
    }

    const ReplayedChannel& channel_;
    int left_;
};

// Grows the extent only for an edge beyond it, and then adds the margin: from a width of 100,
// right edges at 160 and 320 give 210 and then 370.
void Reach(int& extent, int edge) {
    if (edge > extent)
        extent = edge + Margin;
}

} // namespace

QSize ColumnsSize(const ChannelReplay& replay) {
    if (!replay.ReplayTime())
        return {0, 0};
    QSize size = LeastSize;
    int longestColumn = 0;
    int number = 0;
    for (const ReplayedChannel& channel : replay.Channels()) {
        const Column column(channel, ++number);
        if (channel.lastWriter)
            Reach(size.rheight(), column.WriterEnd().y() + CircleSize);
        if (channel.lastReader)
            Reach(size.rheight(), column.ReaderEnd().y() + CircleSize);
        Reach(size.rwidth(), column.Right());
        longestColumn = std::max(longestColumn, column.Bottom());
    }
    // A queue that the last step did not touch may reach below all the circles.
    Reach(size.rheight(), longestColumn);
    return size;
}

Drawing DrawChannels(const ChannelReplay& replay, const QRect& exposed) {
    Drawing drawing;
    if (!replay.ReplayTime())
        return drawing;
    const std::vector<ReplayedChannel>& channels = replay.Channels();
    // A column's boxes, arrows and circles all lie within its own pitch, the read circle in the
    // gap on the left. So a division finds the columns: x = 200 gives index 1, which is column
    // number 2.
    const int first = std::max(0, exposed.left() / ColumnPitch);
    const int last = std::min(static_cast<int>(channels.size()) - 1, exposed.right() / ColumnPitch);
    for (int index = first; index <= last; ++index)
        Column(channels[index], index + 1).Draw(drawing, exposed);
    return drawing;
}

} // namespace vorlan
