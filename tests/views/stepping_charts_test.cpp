// The activity, assignment and profile charts.
#include "platform/error.h"
#include "support/chart_folder.h"
#include "support/driver.h"
#include "support/qt/widget_access.h"
#include "views/activity/activity_chart.h"
#include "views/activity/activity_model.h"
#include "views/assignment/assignment_chart.h"
#include "views/profile/profile_chart.h"
#include "views/profile/profile_model.h"
#include "widgets/chart/chart_control.h"

#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>

namespace vorlan {
namespace {

using enum ProcessState;
using test::Child;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Shared by the charts that scroll in steps. A test stores a summary and an event file in the
// folder, loads the form and then reads the window, marks and content of its chart. The folder
// comes before the form, which is built from its files, and the references point into the form.
template <typename Form>
class SteppingChartTest : public testing::Test {
protected:
    void StoreSummary(GeneralData summary) {
        // The summary is a copy, so this value replaces whatever the caller gave without touching
        // the caller's object.
        summary.topologyParam = 512;
        folder.Store<GeneralData>(ChartFile::GenDataFile, {summary});
    }
    /// Every place on the bottom axis that has a tick, labelled or not.
    std::vector<double> TimeTicks() {
        AxisMarks marks = chart.Marks(Axis::Bottom);
        std::vector<double> ticks = marks.ticks;
        // The marks keep labelled places apart from bare ticks. Sorting the joined list makes it
        // comparable with an ascending list of multiples.
        ticks.insert(ticks.end(), marks.labels.begin(), marks.labels.end());
        std::ranges::sort(ticks);
        return ticks;
    }
    /// The labels stand at a multiple of the tick distance, from the first tick in the window on.
    void ExpectLabelsAmongTicks() {
        const std::vector<double> labels = chart.Marks(Axis::Bottom).labels;
        // Two labels are needed for the distance that the loop compares with, so fewer must stop
        // the function.
        ASSERT_THAT(labels, SizeIs(testing::Ge(2)));
        for (size_t index = 1; index < labels.size(); ++index)
            EXPECT_EQ(labels[index] - labels[index - 1], labels[1] - labels[0]);
    }
    // Both ends are included: a step of 50 from 0 to 1000 gives 21 values. Adding the step again
    // and again stays exact for the whole numbers used here.
    static std::vector<double> Multiples(double step, double first, double last) {
        std::vector<double> multiples;
        for (double value = first; value <= last; value += step)
            multiples.push_back(value);
        return multiples;
    }
    // Keys move the bar as a user would, so its step size and direction are tested along with its
    // range.
    static void Press(QScrollBar& bar, Qt::Key key, int times = 1) {
        for (int time = 0; time < times; ++time)
            QTest::keyClick(&bar, key);
    }

    test::ChartFolder folder;
    Form form{folder.files, nullptr};
    ChartControl& chart = *form.template findChild<ChartControl*>();
    QScrollBar& timeBar = Child<QScrollBar>(form, "ScrollBar1");
    QScrollBar& rowBar = Child<QScrollBar>(form, "ScrollBar2");
};

// Process 0 has no event but starts at time 0 in the colour of a running process. The line of
// process 1 turns green at 10 and red at 20; each stretch stops 0.1 before the next change, at
// 19.9 and 29.9. Termination adds no point, and process 2 stays empty.
TEST(ActivityModel, EachStateRunsUpToTheNextChange) {
    const ChartContent content = ActivityContent(
        {.processCount = 3}, {{1, procReady, 10}, {1, procRunning, 20}, {1, procTerminated, 30}});
    EXPECT_THAT(
        content.lines,
        ElementsAre(ColouredLine{{{0, 0}, Red}},
                    ColouredLine{{{10, 1}, Green}, {{19.9, 1}, Green}, {{20, 1}, Red}, {{29.9, 1}, Red}},
                    IsEmpty()));
    // A marker stands at the last state of a process that has not ended, so process 1 has none.
    EXPECT_THAT(content.markers, ElementsAre(Marker{{0, 0}, Red}));
}

TEST(ActivityModel, ADelayIsBlueOnlyInTheLinesOfTheSharedMachine) {
    for (const auto& [topology, colour] :
         {std::pair{TopologyKind::SHARED, Blue}, {TopologyKind::RING, Aqua}}) {
        const ChartContent content =
            ActivityContent({.processCount = 1, .topology = topology}, {{0, procDelayed, 40}});
        // The line also holds the run from time 0 up to the delay, so only its last point is
        // compared. The marker below is the same colour for both machines.
        EXPECT_EQ(content.lines[0].back(), (LinePoint{{40, 0}, colour}));
        EXPECT_THAT(content.markers, ElementsAre(Marker{{40, 0}, Aqua}));
    }
}

TEST(ActivityModel, ATitleComesFromTheSecondCreationRecord) {
    using enum ProcessEventKind;
    // Process 0 has one creation record, which gives the title, and its end record is passed over.
    // For process 1 the second of three counts. Process 2 has no record and shows its bare number,
    // and process 9 is beyond the count of 3.
    const std::vector<LegendEntry> titles =
        ProcessTitles(3, {{.kind = creation, .process = 0, .name = "SORT"},
                          {.kind = end, .process = 0, .name = "*"},
                          {.kind = creation, .process = 1, .name = "SORT"},
                          {.kind = creation, .process = 1, .name = "RANK"},
                          {.kind = creation, .process = 1, .name = "SWAP"},
                          {.kind = creation, .process = 9, .name = "LOST"}});
    EXPECT_THAT(titles, ElementsAre(LegendEntry{"0  SORT", White}, LegendEntry{"1  RANK", White},
                                    LegendEntry{"2", White}));
}

class ActivityChart : public SteppingChartTest<TActivityFm> {
protected:
    void Load(int32_t processCount, const std::vector<ProcessStateEvent>& events = {}) {
        // The time of 2030 is no multiple of the step of 50, which shows how the end of the time
        // bar is rounded.
        StoreSummary({.parallelTime = 2030, .processorsUsed = 1, .processCount = processCount});
        folder.Store(ChartFile::ActivityFile, events);
        folder.Store<ProcessEvent>(ChartFile::ProcessEventFile, {{.name = "MAIN"}});
        form.LoadChart();
    }
};

TEST_F(ActivityChart, ScrollsByStepsAndTheLegendFollowsTheRows) {
    Load(20);
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{-1, 11}));
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{0, 1000}));
    EXPECT_EQ(chart.Content().legend[0].title, "0  MAIN");
    EXPECT_EQ(rowBar.maximum(), 19);

    Press(timeBar, Qt::Key_End); // 40.6 steps
    // 2030 / 50 is 40.6 and rounds up to 41, so the window starts at 41 * 50 = 2050.
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{2050, 3050}));
    Press(rowBar, Qt::Key_Up, 6);
    // Six presses move the lower edge from -1 to 5. The upper edge moves by five only: the window
    // that a load sets is one row taller than a scrolled one.
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{5, 16}));
    EXPECT_EQ(chart.FirstLegendEntry(), 6);
    Press(rowBar, Qt::Key_Up, 10); // the last position that moves the legend is 9
    // After 16 presses the legend still starts at entry 10, so titles 10 to 19 remain from there
    // on.
    EXPECT_EQ(chart.FirstLegendEntry(), 10);

    // Loading again puts both windows back to the start, wherever they were scrolled to.
    Load(12);
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{-1, 11}));
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{0, 1000}));
    rowBar.setValue(5);
    // With 12 processes the rows can move while the legend stays at its first entry.
    EXPECT_EQ(chart.FirstLegendEntry(), 0);
}

TEST_F(ActivityChart, TicksEveryStepOfTimeAndLabelsAsManyAsFit) {
    Load(3);
    // How many labels fit depends on the size of the shown chart, so the form is presented before
    // the marks are read.
    form.Present();
    EXPECT_EQ(TimeTicks(), Multiples(50, 0, 1000));
    ExpectLabelsAmongTicks();
    EXPECT_EQ(chart.Marks(Axis::Bottom).labels.front(), 0);
    EXPECT_EQ(chart.Marks(Axis::Bottom).labels.back(), 1000);
    // One position of the bar is one step of 50.
    timeBar.setValue(1);
    EXPECT_EQ(TimeTicks(), Multiples(50, 50, 1050));

    form.resize(2000, form.height());
    // In a window this wide each step has room for a label, so no bare tick is left.
    EXPECT_EQ(chart.Marks(Axis::Bottom), (AxisMarks{Multiples(50, 50, 1050), {}}));
}

TEST_F(ActivityChart, DrawsAProcessThatTheSummaryDoesNotCount) {
    // The summary counts 2 processes, but the event belongs to a far higher number. Both the
    // marker and the end of the row bar must reach it.
    Load(2, {{ProcessLimit, procReady, 5}});
    EXPECT_EQ(chart.Content().markers.back(), (Marker{{5, ProcessLimit}, Green}));
    EXPECT_EQ(rowBar.maximum(), ProcessLimit);
}

TEST_F(ActivityChart, KeepsWhatWasBuiltBeforeAnErrorAndIsEmptiedByClosing) {
    Load(2);
    // The state events can still be read; only the file that gives the titles is gone.
    std::filesystem::remove(folder.files.TempPath(ChartFile::ProcessEventFile));
    EXPECT_THROW(form.LoadChart(), FileError);
    // The lines are built before the titles are read, so they remain, while the old legend has
    // already been dropped.
    EXPECT_THAT(chart.Content().lines, SizeIs(2));
    EXPECT_THAT(chart.Content().legend, IsEmpty());

    form.Present();
    form.close();
    // Closing drops lines, markers and legend together.
    EXPECT_EQ(chart.Content(), ChartContent{});
}

using AssignmentChart = SteppingChartTest<TAssignmentFm>;

TEST_F(AssignmentChart, ReachesTheHighestProcessorDrawn) {
    StoreSummary({.parallelTime = 100, .processorsUsed = 3, .processCount = 3});
    // Each event gives processor, process and time. In the marker the time runs across, the
    // processor upwards, and the process is the text.
    folder.Store<AssignmentEvent>(ChartFile::AssignmentFile, {{0, 0, 10}, {512, 1, 25}, {100, 2, 40}});
    form.LoadChart();
    // The second load must replace the markers, not add three more.
    form.LoadChart();
    EXPECT_THAT(chart.Content().markers, ElementsAre(Marker{{10, 0}, Red, "0"}, Marker{{25, 512}, Teal, "1"},
                                                     Marker{{40, 100}, Blue, "2"}));
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{0, 10}));
    Press(rowBar, Qt::Key_End);
    // The bar ends at 512, the highest processor drawn, although the last event is on 100 and the
    // summary counts 3 processors.
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{512, 522}));

    std::filesystem::remove(folder.files.TempPath(ChartFile::GenDataFile));
    EXPECT_THROW(form.LoadChart(), FileError);
    // Unlike the activity chart above, which loses its last file, this one loses the summary and
    // ends up with no markers.
    EXPECT_THAT(chart.Content().markers, IsEmpty());
}

TEST_F(AssignmentChart, TicksEveryStepOfTime) {
    StoreSummary({.parallelTime = 2000, .processorsUsed = 1, .processCount = 1});
    folder.Store<AssignmentEvent>(ChartFile::AssignmentFile, {{0, 0, 0}});
    form.LoadChart();
    form.Present();
    EXPECT_EQ(TimeTicks(), Multiples(50, 0, 1000));
    ExpectLabelsAmongTicks();
}

TEST(ProfileModel, EachQuarterReachedAddsARectangle) {
    // Processor 3 at time 60 gets rectangles from the bottom up, 0.2 apart.
    const std::vector<Marker> column = {
        {{60, 3.2}, Aqua}, {{60, 3.4}, Lime}, {{60, 3.6}, Yellow}, {{60, 3.8}, Red}};
    // The count is one more than the number of full quarters, with 4 as the most: 0.249 gives 1,
    // 0.25 gives 2, 0.74 gives 3, and 1 gives 4 rather than 5.
    const std::vector<std::pair<double, int>> cases = {{0, 1},    {0.249, 1}, {0.25, 2}, {0.5, 3},
                                                       {0.74, 3}, {0.75, 4},  {1, 4}};
    for (const auto& [fraction, count] : cases)
        EXPECT_EQ(ProfileContent({{3, 60, fraction}}).markers,
                  std::vector(column.begin(), column.begin() + count))
            << fraction;
}

using ProfileChart = SteppingChartTest<TProfileFm>;

TEST_F(ProfileChart, ScrollsByItsTimeStepAndToTheHighestProcessorDrawn) {
    StoreSummary({.parallelTime = 1000, .processorsUsed = 2, .processCount = 2});
    // The first line is the time step. Each further line gives processor, time and fraction, so
    // processors 0 and 100 are both drawn at time 0.
    WriteFile(folder.files.TempPath(ChartFile::ProfileFile), "20\r\n0 0 1\r\n100 0 0.8\r\n");
    form.LoadChart();
    // Fractions of 1 and 0.8 both pass the last quarter, which gives 4 rectangles each.
    EXPECT_THAT(chart.Content().markers, SizeIs(8));
    // The window is ten steps wide, 10 * 20 = 200, and the time of 1000 makes 1000 / 20 = 50
    // positions.
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{0, 200}));
    EXPECT_EQ(timeBar.maximum(), 50);
    form.Present();
    EXPECT_EQ(TimeTicks(), Multiples(20, 0, 200));
    ExpectLabelsAmongTicks();
    timeBar.setValue(3);
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{60, 260}));
    EXPECT_EQ(TimeTicks(), Multiples(20, 60, 260));
    Press(rowBar, Qt::Key_End);
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{100, 110}));

    WriteFile(folder.files.TempPath(ChartFile::ProfileFile), "");
    form.LoadChart();
    EXPECT_THAT(chart.Content().markers, IsEmpty());
    // An empty file is no error. It clears the markers but leaves the window where it was scrolled
    // to.
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{60, 260}));
}

TEST(SteppingCharts, AllReachAProcessOfARealRunOnAFarProcessor) {
    // The main process stays on processor 0 and forks one process onto 511, the last of 512. Two
    // processes thus spread over the full range of processors.
    test::CompiledProgram program("PROGRAM Far; ARCHITECTURE FULLCONNECT(512);\n"
                                  "PROCEDURE Work; BEGIN DURATION(300) END;\n"
                                  "BEGIN FORK (@511) Work; JOIN END.");
    program.Perform({"profile=100", "run", "reset"});
    TActivityFm activity(program.session.charts, nullptr);
    TAssignmentFm assignment(program.session.charts, nullptr);
    TProfileFm profile(program.session.charts, nullptr);
    activity.LoadChart();
    assignment.LoadChart();
    profile.LoadChart();

    EXPECT_THAT(Child<ChartControl>(activity, "Chart3").Content().legend,
                ElementsAre(LegendEntry{"0  FAR", White}, LegendEntry{"1  WORK", White}));
    // The rows of the activity chart are processes, so its bar ends at 1. The other two charts
    // have processors as rows and end at 511.
    EXPECT_EQ(Child<QScrollBar>(activity, "ScrollBar2").maximum(), 1);
    EXPECT_EQ(Child<QScrollBar>(assignment, "ScrollBar2").maximum(), 511);
    EXPECT_EQ(Child<QScrollBar>(profile, "ScrollBar2").maximum(), 511);
}

} // namespace
} // namespace vorlan
