/*
 * Builds the content of the three workpool charts from plain state, with no widgets and nothing
 * kept between calls. The workgroups chart places each channel as a box at height 0 to 10, its
 * putter above and its workers in a row below, joined by arrows. The workload chart pairs putwork
 * and getwork bars, and the active/idle chart sets the processes out in a grid.
 */
#include "views/workpool/workpool_model.h"

namespace vorlan {
namespace {

constexpr int CircleRadius = 15; // in pixels
constexpr MarkerStyle ProcessCircles{MarkerShape::Circle, {CircleRadius, CircleRadius}, LabelPlace::Centred};

// The workgroups chart, in chart units.
constexpr double BoxSize = 10;
constexpr double BoxGap = 5;
constexpr double WorkerPitch = 10;
constexpr double ArrowRise = 10;

// The active/idle chart.
constexpr QPointF FirstProcessPlace{10, 10};
constexpr double ProcessPitch = 2;
constexpr int ProcessesPerRow = 5;

QColor WorkerColour(WorkerActivity activity) {
    switch (activity) {
    case WorkerActivity::getting: return GetworkColour;
    case WorkerActivity::waiting: return IdleColour;
    default: return ActiveColour;
    }
}

/// From the first worker to the last.
double GroupWidth(const WorkpoolChannel& channel) {
    // Three workers span 2 * 10 = 20 units. The check for an empty group matters because size() is
    // unsigned, and taking 1 from 0 would wrap to a huge number.
    return channel.group.empty() ? 0 : WorkerPitch * (channel.group.size() - 1);
}

// The box shows the channel's number and, in brackets, its item count. An empty channel is
// hatched.
void AddBox(ChartContent& chart, const WorkpoolChannel& channel, int number, double centre) {
    chart.boxes.push_back({.bottomLeft = {centre - BoxSize / 2, 0},
                           .topRight = {centre + BoxSize / 2, BoxSize},
                           .colour = ChannelColour,
                           .hatched = channel.itemCount == 0,
                           .lines = {QString("%1.").arg(number), QString("(%1)").arg(channel.itemCount)}});
}

void AddPutter(ChartContent& chart, int32_t process, double centre) {
    const QPointF place{centre, BoxSize + ArrowRise};
    chart.markers.push_back({place, PutworkColour, QString::number(process)});
    // Ends on the upper edge of the box, so the arrow needs no head gap.
    chart.arrows.push_back({place, {centre, BoxSize}, PutworkColour});
}

void AddGroup(ChartContent& chart, const WorkpoolChannel& channel, double centre) {
    // Centres the row under the box: with three workers and a centre of 15 they stand at x = 5, 15
    // and 25.
    QPointF place{centre - GroupWidth(channel) / 2, -ArrowRise};
    for (const auto& [process, activity] : channel.group) {
        chart.markers.push_back({place, WorkerColour(activity), QString::number(process)});
        // Arrows end at the centre of a worker's circle, so the head is held back by the radius to
        // stay visible. Only a worker that is getting work has a coloured arrow; a waiting or
        // active one has a black one.
        chart.arrows.push_back({.from = {centre, 0},
                                .to = place,
                                .colour = activity == WorkerActivity::getting ? GetworkColour : Black,
                                .headGap = CircleRadius});
        place.rx() += WorkerPitch;
    }
}

bool IsIdle(ProcessState state) {
    return state == ProcessState::procBlocked || state == ProcessState::procDelayed;
}

} // namespace

ChartContent BuildWorkgroupsChart(const std::vector<WorkpoolChannel>& channels) {
    ChartContent chart{.markerStyle = ProcessCircles};
    double left = 0;
    int number = 0;
    for (const WorkpoolChannel& channel : channels) {
        // Each channel takes the width of its box plus its group. A first channel with three
        // workers is 30 wide and centred at 15; the next then starts at 35 and, without workers,
        // is centred at 40.
        const double width = BoxSize + GroupWidth(channel);
        const double centre = left + width / 2;
        AddBox(chart, channel, ++number, centre);
        AddGroup(chart, channel, centre);
        if (channel.putter)
            AddPutter(chart, *channel.putter, centre);
        left += width + BoxGap;
    }
    return chart;
}

ChartContent BuildWorkloadChart(const std::vector<Workload>& workloads, int firstNumber) {
    ChartContent chart{.legend = {{"Putwork", PutworkColour}, {"Getwork", GetworkColour}}};
    BarSeries putwork{PutworkColour};
    BarSeries getwork{GetworkColour};
    int number = firstNumber;
    for (const Workload& workload : workloads) {
        // Numbering starts at firstNumber, so a part of a longer list can keep its own numbers: 3
        // workloads from 11 on are labelled 11, 12 and 13.
        chart.bars.categories.push_back(QString::number(number++));
        putwork.values.push_back(workload.putwork);
        getwork.values.push_back(workload.getwork);
    }
    chart.bars.series = {std::move(putwork), std::move(getwork)};
    return chart;
}

ChartContent BuildActiveIdleChart(const std::vector<LiveProcess>& processes) {
    ChartContent chart{.markerStyle = ProcessCircles};
    int index = 0;
    for (const auto& [process, state] : processes) {
        // Fills rows of five. The process at index 7 falls in column 2 of row 1 and is placed at
        // (10 + 2 * 2, 10 + 1 * 2) = (14, 12).
        const QPoint cell(index % ProcessesPerRow, index / ProcessesPerRow);
        chart.markers.push_back({FirstProcessPlace + QPointF(cell) * ProcessPitch,
                                 IsIdle(state) ? IdleColour : ActiveColour, QString::number(process)});
        ++index;
    }
    return chart;
}

} // namespace vorlan
