/*
 * Tests how the form turns stored channel records into the arrows, legend and titles of its chart.
 * The fixture writes the records to a folder, the form reads them when a load method is called,
 * and the tests then look at what the chart control holds. A change of view is seen here just as a
 * signal, caught by a spy, so a test that changes the view loads again before it checks the
 * drawing.
 */
#include "platform/error.h"
#include "support/chart_folder.h"
#include "support/qt/widget_access.h"
#include "views/channels/channel_chart.h"
#include "widgets/chart/chart_control.h"
#include "widgets/colours.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace vorlan {
namespace {

using test::Child;
using test::Click;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class ChannelChart : public testing::Test {
protected:
    ChannelChart() {
        // A write is channel, process, processor, time and value; a read has no value. Channel 3
        // has three writes and two reads, so its last write must not be drawn.
        folder.Store<ChannelWriteRecord>(ChartFile::ChannelWriteFile, {{3, 11, 1, 10.7, "first"},
                                                                       {6, 12, 2, 12, "sixth"},
                                                                       {3, 11, 1, 20.2, "second"},
                                                                       {3, 11, 1, 25, "never read"},
                                                                       {7, 10, 0, 40, "seventh"}});
        folder.Store<ChannelReadRecord>(ChartFile::ChannelReadFile,
                                        {{3, 15, 5, 15.9}, {3, 14, 4, 30}, {7, 13, 3, 50}, {6, 10, 0, 60}});
        StoreNames(7);
    }

    void StoreNames(int32_t count) {
        std::vector<ChannelIdentRecord> names;
        for (int32_t channel = 1; channel <= count; ++channel)
            names.push_back({channel, channel, "C[" + std::to_string(channel) + "]"});
        folder.Store(ChartFile::ChannelIdentFile, names);
    }

    test::ChartFolder folder;
    // The members are built in this order and before the constructor's body, so the form needs the
    // folder above it and must do without the files until a load.
    TChannelFm form{folder.files, nullptr};
    ChartControl& chart = Child<ChartControl>(form, "Chart4");
    QSignalSpy redraws{&form, &TChannelFm::RedrawRequested};
};

TEST_F(ChannelChart, DrawsAnArrowFromEachWriteToItsRead) {
    form.LoadChart();
    // Times lose their fraction, 10.7 to 10 and 15.9 to 15, and the heights are processors. Arrows
    // come in the order of the writes.
    EXPECT_THAT(chart.Content().arrows,
                ElementsAre(Arrow{{10, 1}, {15, 5}, Blue, "first"}, Arrow{{12, 2}, {60, 0}, Aqua, "sixth"},
                            Arrow{{20, 1}, {30, 4}, Blue, "second"},
                            Arrow{{40, 0}, {50, 3}, Gray, "seventh"}));
    ASSERT_EQ(chart.Content().legend.size(), 7);
    EXPECT_EQ(chart.Content().legend[0], (LegendEntry{"C[1]", Red}));
    EXPECT_EQ(chart.Style().title, "Processor Communication through Channels");
    // The first series is channel 1, which has no messages.
    EXPECT_THAT(form.FirstSeriesPoints(), IsEmpty());
}

TEST_F(ChannelChart, ARangeNumbersItsSeriesFromItsFirstChannel) {
    form.LoadChannelRange(4, 6);
    // Channel 6 is the third of the range, so it takes the third colour, Blue; in the whole chart
    // it is the sixth and Aqua.
    EXPECT_THAT(chart.Content().arrows, ElementsAre(Arrow{{12, 2}, {60, 0}, Blue, "sixth"}));
    EXPECT_THAT(chart.Content().legend,
                ElementsAre(LegendEntry{"C[4]", Red}, LegendEntry{"C[5]", Green}, LegendEntry{"C[6]", Blue}));

    form.LoadChannelRange(3, 6);
    // Channel 3 is now the first series. Its points are the two writes that were read; the unread
    // one at 25 is left out.
    EXPECT_THAT(form.FirstSeriesPoints(), ElementsAre(QPointF(10, 1), QPointF(20, 1)));
    // A range upside down draws nothing, and one far beyond the channels is cut to the seven that
    // have names.
    form.LoadChannelRange(6, 4);
    EXPECT_EQ(chart.Content(), ChartContent{});
    form.LoadChannelRange(INT32_MIN, INT32_MAX);
    EXPECT_EQ(chart.Content().legend.size(), 7);
}

TEST_F(ChannelChart, AClickedArrowTellsItsChannelAndValueUntilTheNextLoad) {
    form.LoadChannelRange(2, 7);
    form.show();
    // The middle of the arrow from {20, 1} to {30, 4}, which is the second message of channel 3.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.PixelOf({25, 2.5}));
    EXPECT_EQ(Child<QLineEdit>(form, "Memo1").text(), "C[3]: second");

    Click(form, "ToolButton1");
    ASSERT_TRUE(chart.IsZoomed());
    form.LoadChart();
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_EQ(Child<QLineEdit>(form, "Memo1").text(), "");
}

TEST_F(ChannelChart, TheProcessViewPutsProcessesOnTheLeftAxis) {
    form.show();
    Click(form, "ProcessView1");
    Click(form, "ProcessView1");
    // The second click and this call choose what is already chosen, so the count of redraw
    // requests stays at one.
    form.ShowChosenView();
    form.LoadChart();

    EXPECT_EQ(redraws.size(), 1);
    // The message from processor 1 to 5, now with its processes 11 and 15 as heights.
    EXPECT_EQ(chart.Content().arrows.at(0), (Arrow{{10, 11}, {15, 15}, Blue, "first"}));
    EXPECT_EQ(chart.Style().title, "Process Communication through Channels");
    EXPECT_EQ(chart.Style().leftTitle, "Process Number");
}

TEST_F(ChannelChart, ACancelledRangeTakesBackTheChoiceOfView) {
    const QSignalSpy toggles(&form, &TChannelFm::RangeToggled);
    form.show();
    Click(form, "ChannelRange1");
    EXPECT_TRUE(form.RangeChecked());
    Click(form, "ProcessView1");

    // Taking back the choice checks the processor button again. The whole sequence may raise no
    // more than a single redraw request.
    form.RestoreViewChoice();
    form.ToggleRange();
    form.LoadChart();

    EXPECT_THAT(toggles, ElementsAre(QVariantList{true}, QVariantList{false}));
    EXPECT_EQ(redraws.size(), 1);
    EXPECT_TRUE(Child<QRadioButton>(form, "ProcessorView1").isChecked());
    EXPECT_EQ(chart.Style().leftTitle, "Processor Number");
}

TEST_F(ChannelChart, NamesOfAnotherRunRaiseAndLeaveTheChartEmpty) {
    form.LoadChart();
    // Channel 7 still has a message but no longer a name, so the load fails. The load before it
    // matters: its drawing must not stay on the chart.
    StoreNames(6);
    EXPECT_THAT([&] { form.LoadChart(); }, ThrowsMessage<FileError>(StartsWith("Read beyond end of file")));
    EXPECT_EQ(chart.Content(), ChartContent{});
}

} // namespace
} // namespace vorlan
