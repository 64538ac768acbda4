/*
 * Shows a chart of process states against time, one row for each process, with a strip that
 * explains the colours and a legend that names the rows. LoadChart reads the data files, sets the
 * axes, and passes the data through ActivityContent and ProcessTitles to the chart. Scrolling the
 * rows then moves the legend with them.
 */
#include "views/activity/activity_chart.h"

#include "views/activity/activity_model.h"
#include "views/chart_titles.h"
#include "views/stepping_chart.h"
#include "widgets/colours.h"
#include "widgets/legend_strip.h"

#include <QScreen>

namespace vorlan {
namespace {

constexpr int RowsShown = 11;
/// The rows begin one below the main process, which so stands clear of the time axis.
constexpr int LowestRow = -1;
constexpr int StripHeight = 25;

ChartStyle ActivityStyle() {
    // The swatches have no width because ProcessTitles gives every entry the same white: this
    // legend only names rows, and the strip explains the colours.
    return {.title = "Process Status",
            .bottomTitle = TimeAxisTitle,
            .leftTitle = ProcessAxisTitle,
            .legend = {.place = LegendPlace::Right, .inverted = true, .swatchWidth = 0}};
}

LegendStrip* MakeStateLegend() {
    using enum ProcessState;
    // The colours come from StateColour, which also colours the chart, so the two cannot drift
    // apart. The entries stand 82 apart: 10, 92, 174 and so on. A terminated process has no entry,
    // as its line simply stops.
    constexpr SwatchShape Square = SwatchShape::Square;
    return new LegendStrip("PaintBox1", StripHeight, White,
                           {{Square, StateColour(procReady), 10, "READY"},
                            {Square, StateColour(procRunning), 92, "RUNNING"},
                            {Square, StateColour(procBlocked), 174, "BLOCKED"},
                            {Square, StateColour(procSpinning), 256, "SPINNING"},
                            {Square, StateColour(procDelayed), 338, "DELAYED"}});
}

} // namespace

TActivityFm::TActivityFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart3Fm", "Process Activity Chart", {.placement = Placement::cascaded}),
      files_(files), view_(new SteppingChart(*this, "Chart3", ActivityStyle(), MakeStateLegend())) {
    resize(screen()->size() / 3);
    view_->Chart().setCursor(Qt::PointingHandCursor);
    connect(view_, &SteppingChart::RowsScrolled, this, &TActivityFm::FollowWithLegend);
    connect(this, &ToolWindow::Closed, this, &TActivityFm::ClearChart);
}

void TActivityFm::LoadChart() {
    ClearChart();
    const GeneralData summary = ReadGeneralData(files_);
    SetupAxes(summary.processCount, summary.parallelTime);
    view_->SetContent(ActivityContent(summary, ReadProcessStates(files_)));
    ChartControl& chart = view_->Chart();
    // The content must be set by now: its line count can exceed summary.processCount when a state
    // event names a higher process, and each line needs a title.
    chart.SetLegend(ProcessTitles(chart.Content().lines.size(), ReadProcessEvents(files_)));
}

void TActivityFm::ClearChart() {
    view_->Chart().Clear();
}

void TActivityFm::SetupAxes(int processCount, double parallelTime) {
    view_->SetupAxes(TimeAxis(parallelTime),
                     {.stepsShown = RowsShown, .firstPosition = LowestRow, .lastPosition = processCount - 1});
    view_->Chart().FixWindow(Axis::Left, {LowestRow, RowsShown}); // a row more than after scrolling
}

/// Near the last process the legend stays where it is, and so stays full.
void TActivityFm::FollowWithLegend(int lowestRow) {
    ChartControl& chart = view_->Chart();
    // Entry n names process n, and the row above the lowest comes first. With 20 lines, a lowest
    // row of 9 gives 9 + 11 = 20 and puts entry 10 first; at 10 the sum is 21 and the legend
    // stays.
    if (lowestRow + RowsShown <= std::ssize(chart.Content().lines))
        chart.SetFirstLegendEntry(lowestRow + 1);
}

} // namespace vorlan
