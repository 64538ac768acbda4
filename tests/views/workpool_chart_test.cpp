/*
 * Checks the workpool display at three levels: the state that applies channel events and the chart
 * built from it, the replay of a compiled program's files, and the form with its buttons and tabs.
 * An event is shown in two phases: applying it marks the putter or getter, and finishing it
 * removes the putter or leaves the getter working. The form advances by one event per click on its
 * Next button, so the tests depend on the number and order of clicks. Files are opened when a
 * replay starts, which makes starting again different from stepping on.
 */
#include "platform/output_file.h"
#include "support/chart_folder.h"
#include "support/driver.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "views/workpool/workpool_chart.h"
#include "views/workpool/workpool_model.h"
#include "widgets/chart/chart_control.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <gmock/gmock.h>

namespace vorlan {
namespace {

using enum AccessKind;
using test::Child;
using test::Click;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr QColor Orange{255, 204, 0};
constexpr QColor Pink{255, 204, 255};
// Gives three processes, four processors and two channels; the bar labels and the channels shown
// before any event follow from these.
constexpr GeneralData Summary{.processorsUsed = 2, .processCount = 3, .topologyParam = 4, .channelCount = 2};

// A channel is a box of 10 by 10 units standing on y = 0, and the flag is set when its count is
// zero.
TextBox ChannelBox(double left, const QString& number, const QString& count) {
    return {{left, 0}, {left + 10, 10}, Yellow, count == "(0)", {number, count}};
}

// Runs from the middle of the box's lower edge down to a worker in the row at y = -10.
Arrow GroupArrow(double boxCentre, double worker, const QColor& colour) {
    return {.from = {boxCentre, 0}, .to = {worker, -10}, .colour = colour, .headGap = 15};
}

class WorkpoolModel : public testing::Test {
protected:
    // Finishes the previous event before applying the next, so a chart shows the traces of one
    // event at a time. The message count of 77 is a decoy: the expected counts come from the puts
    // and gets themselves.
    ChartContent Step(AccessKind kind, int32_t channel, int32_t process) {
        state.FinishEvent();
        state.Apply({{.kind = kind, .channel = channel, .messageCount = 77, .process = process}});
        return BuildWorkgroupsChart(state.Channels());
    }

    ChartContent Finish() {
        state.FinishEvent();
        return BuildWorkgroupsChart(state.Channels());
    }

    WorkpoolState state{Summary};
};

TEST_F(WorkpoolModel, APutterStandsAboveItsChannelForOneStep) {
    // The first box spans 0 to 10, so the putter stands over its centre at 5, and its arrow ends
    // on the upper edge at y = 10.
    ChartContent chart = Step(maChanWrite, 1, 3);
    EXPECT_THAT(chart.boxes, ElementsAre(ChannelBox(0, "1.", "(1)"), ChannelBox(15, "2.", "(0)")));
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{5, 20}, Lime, "3"}));
    EXPECT_THAT(chart.arrows, ElementsAre(Arrow{{5, 20}, {5, 10}, Lime}));

    chart = Finish();
    EXPECT_THAT(chart.markers, IsEmpty());
    EXPECT_THAT(chart.arrows, IsEmpty());
}

TEST_F(WorkpoolModel, AGetterTakesOneItemAndThenWorks) {
    Step(maChanWrite, 1, 0);
    Step(maChanWrite, 1, 0);
    // Orange lasts for the step of the get; finishing it turns the worker Aqua and its arrow
    // Black.
    ChartContent chart = Step(maChanRead, 1, 4);
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{5, -10}, Orange, "4"}));
    EXPECT_THAT(chart.arrows, ElementsAre(GroupArrow(5, 5, Orange)));

    chart = Finish();
    EXPECT_EQ(chart.boxes[0], ChannelBox(0, "1.", "(1)"));
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{5, -10}, Aqua, "4"}));
    EXPECT_THAT(chart.arrows, ElementsAre(GroupArrow(5, 5, Black)));

    chart = Step(maChanWait, 1, 4);
    // Waiting changes the worker's colour but takes no item, so the count stays at 1.
    EXPECT_EQ(chart.boxes[0], ChannelBox(0, "1.", "(1)"));
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{5, -10}, Pink, "4"}));

    Step(maChanRead, 1, 4);
    // This is the third get after two puts, and the count reads 0, not -1.
    EXPECT_EQ(Step(maChanRead, 1, 4).boxes[0], ChannelBox(0, "1.", "(0)"));
}

TEST_F(WorkpoolModel, AGrowingGroupPushesTheLaterChannelsAside) {
    Step(maChanWait, 2, 9);
    Step(maChanWait, 1, 4);
    const ChartContent chart = Step(maChanWait, 1, 5);
    // Two workers make channel 1's group 20 wide, with its box centred at 10. After a gap of 5 the
    // next channel starts at 25 instead of 15, and its worker moves along to 30.
    EXPECT_THAT(chart.boxes, ElementsAre(ChannelBox(5, "1.", "(0)"), ChannelBox(25, "2.", "(0)")));
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{5, -10}, Pink, "4"}, Marker{{15, -10}, Pink, "5"},
                                           Marker{{30, -10}, Pink, "9"}));
    EXPECT_THAT(chart.arrows,
                ElementsAre(GroupArrow(10, 5, Black), GroupArrow(10, 15, Black), GroupArrow(30, 30, Black)));
}

TEST_F(WorkpoolModel, AChannelAndAProcessBeyondTheSummaryAreAdded) {
    // The summary has two channels and three processes, yet channel 3 and process 4 must appear.
    // Waiting is no work, so the workloads stay zero.
    const ChartContent chart = Step(maChanWait, 3, 4);
    EXPECT_EQ(chart.boxes.at(2), ChannelBox(30, "3.", "(0)"));
    EXPECT_THAT(chart.markers, ElementsAre(Marker{{35, -10}, Pink, "4"}));
    EXPECT_THAT(state.ChannelWorkloads(), ElementsAre(Workload{}, Workload{}, Workload{}));

    Step(maChanRead, 1, ProcessLimit);
    // The limit is itself a valid process number, so the list must reach that index.
    EXPECT_EQ(state.ProcessWorkloads().at(ProcessLimit), (Workload{.getwork = 1}));
}

TEST(WorkpoolReplay, CountsEveryOperationOfARealRun) {
    // Three puts and two gets leave one item, whichever process gets ahead. The worker is forked
    // onto processor 7, so its gets must be counted there as well as under process 1.
    test::CompiledProgram program(R"(PROGRAM p;
        VAR pool: CHANNEL OF INTEGER; i, item: INTEGER;
        PROCEDURE worker; BEGIN item := pool; item := pool END;
        BEGIN
          FORK (@ 7) worker;
          FOR i := 1 TO 3 DO pool := i
        END.)");
    program.Perform({"run"});

    WorkpoolReplay replay(program.session.charts);
    while (replay.Step()) {
    }
    EXPECT_THAT(replay.Names(), ElementsAre("POOL "));
    EXPECT_THAT(replay.State().Channels(),
                ElementsAre(WorkpoolChannel{.itemCount = 1, .group = {{1, WorkerActivity::working}}}));
    EXPECT_THAT(replay.State().ProcessWorkloads(),
                ElementsAre(Workload{.putwork = 3}, Workload{.getwork = 2}));
    EXPECT_EQ(replay.State().ProcessorWorkloads().at(7), Workload{.getwork = 2});
}

class WorkpoolChart : public testing::Test {
protected:
    WorkpoolChart() {
        folder.Store<GeneralData>(ChartFile::GenDataFile, {Summary});
        folder.Store<ChannelIdentRecord>(ChartFile::ChannelIdentFile, {{1, 8, "POOL "}, {2, 9, "DONE[1]"}});
        // The number after the time tells how many entries follow it: one in the first two lines,
        // six in the last.
        StoreEvents("8 2 0 1 1 100 1 0.1\r\n"
                    "6 2 1 0 0 120 1 0.1\r\n"
                    "7 2 0 1 3 132.5 6 0.1 1.2 2.3 3.0 4.4 5.1\r\n");
        form.ResetView();
        form.show();
    }

    void StoreEvents(std::string_view lines) {
        WriteFile(folder.files.TempPath(ChartFile::WorkpoolFile), lines);
    }

    /// Gives the time that is then shown.
    QString Next() {
        Click(form, "NextBtn");
        return Child<QLineEdit>(form, "Edit1").text();
    }

    ChartControl& Chart(const char* name) { return Child<ChartControl>(form, name); }
    bool Enabled(const char* name) { return Child(form, name).isEnabled(); }

    void ClickTab(int tab) {
        auto& tabs = Child<QTabBar>(form, "TabControl1");
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    }

    // Describes the form before its first step. The list is empty too, because the channel names
    // arrive with the first Next and not when the form opens.
    void ExpectCleared() {
        EXPECT_EQ(Chart("Chart1").Content(), ChartContent{});
        EXPECT_EQ(Child<QLineEdit>(form, "Edit1").text(), "");
        EXPECT_EQ(Child<QListWidget>(form, "ListBox1").count(), 0);
        EXPECT_TRUE(Enabled("NextBtn"));
        EXPECT_FALSE(Enabled("ResetBtn"));
        EXPECT_FALSE(Enabled("ToolButton1"));
    }

    test::ChartFolder folder;
    test::BoxLog boxes;
    TWorkFm form{folder.files, nullptr};
};

TEST_F(WorkpoolChart, NextIsDisabledByTheStepAfterTheLastEvent) {
    ASSERT_EQ(Next(), "100");
    EXPECT_EQ(Child<QListWidget>(form, "ListBox1").item(1)->text(), "2. DONE[1]");
    EXPECT_EQ(Next(), "120");
    EXPECT_EQ(Next(), "132.5");
    EXPECT_TRUE(Enabled("NextBtn"));

    // The fourth click finds no event: it keeps the time, finishes the last get, which turns its
    // marker Aqua, and disables the button.
    EXPECT_EQ(Next(), "132.5");
    EXPECT_FALSE(Enabled("NextBtn"));
    EXPECT_THAT(Chart("Chart1").Content().markers, ElementsAre(Marker{{20, -10}, Aqua, "1"}));
    form.ResetView();
    // ResetView alone does not enable the button again, unlike a click on Reset.
    EXPECT_FALSE(Enabled("NextBtn"));
}

TEST_F(WorkpoolChart, TheOtherTabsCountOperationsAndShowWhoIsIdle) {
    for (int step = 0; step < 3; ++step)
        Next();
    // The put and the get appear once in each chart, by process, by processor and by channel; the
    // wait adds no bar.
    EXPECT_EQ(Chart("Chart2").Content().bars,
              (BarGroups{{"0", "1", "2"}, {{Lime, {1, 0, 0}}, {Orange, {0, 1, 0}}}}));
    EXPECT_EQ(Chart("Chart3").Content().bars,
              (BarGroups{{"0", "1", "2", "3"}, {{Lime, {1, 0, 0, 0}}, {Orange, {0, 0, 0, 1}}}}));
    EXPECT_EQ(Chart("Chart4").Content().bars, (BarGroups{{"1", "2"}, {{Lime, {0, 1}}, {Orange, {0, 1}}}}));
    // The six markers come from the last line's entries: the part before the point is the label,
    // and the endings .2 and .3 give Pink. Five fit in a row, so the sixth starts a new one at y =
    // 12.
    EXPECT_THAT(Chart("Chart5").Content().markers,
                ElementsAre(Marker{{10, 10}, Aqua, "0"}, Marker{{12, 10}, Pink, "1"},
                            Marker{{14, 10}, Pink, "2"}, Marker{{16, 10}, Aqua, "3"},
                            Marker{{18, 10}, Aqua, "4"}, Marker{{10, 12}, Aqua, "5"}));
}

TEST_F(WorkpoolChart, ResetClosingAndTheMenuEachStartAgain) {
    ExpectCleared();
    Next();
    Click(form, "ResetBtn");
    ExpectCleared();
    EXPECT_EQ(Next(), "100");

    form.close();
    form.show();
    ExpectCleared();
    EXPECT_EQ(Next(), "100");

    form.ResetView();
    EXPECT_EQ(Next(), "100");
    // Two names and not four: starting again must replace the list, not add to it.
    EXPECT_EQ(Child<QListWidget>(form, "ListBox1").count(), 2);
}

TEST_F(WorkpoolChart, EachTabShowsItsOwnParts) {
    const std::vector<std::vector<std::string>> partsOfTab = {{"Chart1", "Label1", "ListBox1", "PaintBox1"},
                                                              {"Chart2"},
                                                              {"Chart3"},
                                                              {"Chart4", "Label1", "ListBox1"},
                                                              {"Chart5"}};
    // Goes backwards because tab 0 is current at the start; clicking it first would prove nothing.
    for (const int tab : {4, 3, 2, 1, 0}) {
        ClickTab(tab);
        std::vector<std::string> shown;
        for (const char* name :
             {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "Label1", "ListBox1", "PaintBox1"}) {
            if (Child(form, name).isVisible())
                shown.emplace_back(name);
        }
        EXPECT_EQ(shown, partsOfTab[tab]);
    }
}

TEST_F(WorkpoolChart, TheToolButtonsShiftTheChartOfTheCurrentTab) {
    // The shift buttons are disabled until a replay has started.
    Next();
    const ChartControl& chart = Chart("Chart1");
    Click(form, "ToolButton2");
    Click(form, "ToolButton3");
    // A click moves the window by a tenth of its extent: 9 of the 90 across, 5 of the 50 upwards.
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{9, 99}));
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{-5, 45}));
    for (const char* button : {"ToolButton1", "ToolButton1", "ToolButton4", "ToolButton4"})
        Click(form, button);

    ClickTab(1);
    Click(form, "ToolButton2");
    EXPECT_TRUE(Chart("Chart2").IsZoomed());
    // The four clicks moved the first chart two steps back on both axes; the click on the second
    // tab must leave it there.
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{-9, 81}));
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{-15, 35}));

    form.ResetView();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{0, 90}));
}

TEST_F(WorkpoolChart, AnotherRunEndsTheReplayAndResetFindsIt) {
    Next();
    StoreEvents("6 1 1 0 0 7 1 0.1\r\n");
    // The file was replaced under a running replay, so the step shows no new time and ends it.
    // Reset opens the new file.
    EXPECT_EQ(Next(), "100");
    EXPECT_FALSE(Enabled("NextBtn"));
    Click(form, "ResetBtn");
    EXPECT_EQ(Next(), "7");
}

TEST_F(WorkpoolChart, AReplayKeepsItsFileButCannotStartWithoutOne) {
    Next();
    folder.files.Bind(ChartFile::WorkpoolFile, folder.files.TempDir() / "elsewhere");
    // The replay goes on with the file it opened, although the binding now names one that does not
    // exist.
    EXPECT_EQ(Next(), "120");

    form.ResetView();
    Next();
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("File not found"));
    ExpectCleared();
}

} // namespace
} // namespace vorlan
