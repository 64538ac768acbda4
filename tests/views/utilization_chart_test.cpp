/*
 * Fills the utilization chart from a stored file or from records passed in, and compares the
 * chart's bars, average line, legend and axis window with worked values. One test goes further and
 * reads pixels, because crowding on the largest machine does not show in the content. The overall
 * mode reads the file on each load, while the percent mode takes its records as an argument, and
 * both fill the same chart control.
 */
#include "platform/error.h"
#include "support/chart_folder.h"
#include "support/qt/widget_access.h"
#include "views/utilization/utilization_chart.h"
#include "widgets/chart/bar_painter.h"
#include "widgets/chart/chart_control.h"
#include "widgets/colours.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace vorlan {
namespace {

using testing::ElementsAre;

class UtilizationChart : public testing::Test {
protected:
    UtilizationChart() {
        // Processors 1 and 4 to 511 have no record, so a range can hold fewer bars than numbers,
        // or none.
        folder.Store<UtilizationRecord>(ChartFile::UtilizationFile, {{0, 100}, {2, 40}, {3, 73}, {512, 2}});
    }

    // Must stay ahead of the form, which is constructed from its files.
    test::ChartFolder folder;
    TUtilizationFm form{folder.files, nullptr};
    ChartControl& chart = test::Child<ChartControl>(form, "Chart1");
};

TEST_F(UtilizationChart, TheAverageIsThatOfTheBarsInTheRange) {
    form.LoadOverallUtilization(2, 3);
    EXPECT_EQ(chart.Style().title, "Processor Overall Utilization");
    EXPECT_EQ(chart.Content().bars, (BarGroups{{"2", "3"}, {{Aqua, {40, 73}}}, "%"}));
    // (40 + 73) / 2 = 56.5: the line stands at the exact value and the label rounds the half up.
    EXPECT_EQ(chart.Content().levelLine, (LevelLine{56.5, "Average= 57%"}));

    form.LoadOverallUtilization(0, 512);
    // Four records share 215, which gives 53.75; dividing by the width of the range would give
    // less than 1.
    EXPECT_EQ(chart.Content().levelLine, (LevelLine{53.75, "Average= 54%"}));
    form.LoadOverallUtilization(4, 9);
    // Without bars there is no average, so the line is absent and not drawn at 0.
    EXPECT_EQ(chart.Content().levelLine, std::nullopt);
}

TEST_F(UtilizationChart, OnTheLargestMachineEveryBarShowsAndTheMarksFormOneRow) {
    std::vector<UtilizationRecord> records;
    for (int32_t processor = 0; processor < 512; ++processor)
        records.push_back({processor, processor == 0 || processor == 511 ? 100 : 0});
    folder.Store(ChartFile::UtilizationFile, records);
    form.Present();
    form.LoadOverallUtilization(0, 512);
    const QImage image = chart.grab().toImage();

    for (const int processor : {0, 511}) {
        const int row = chart.PixelOf({0, 50}).y();
        int columns = 0;
        // Scans the slot of one bar, half a unit to each side of its centre, since 512 bars leave
        // little width for each.
        for (int x = chart.PixelOf({processor - 0.5, 0}).x(); x <= chart.PixelOf({processor + 0.5, 0}).x();
             ++x)
            columns += image.pixelColor(x, row) == Aqua;
        EXPECT_GE(columns, 1) << processor;
    }
    // Between the marks of the bars at 0 % and the bars themselves run only their stems.
    const int floor = chart.PixelOf({0, 0}).y();
    // Stops at the first yellow pixel, as one fault here could otherwise report thousands.
    for (int y = floor - BarMarkStem; y < floor; ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), Yellow) << x << ", " << y;
    }
}

TEST_F(UtilizationChart, ThePercentModeReplacesTheOverallOne) {
    form.LoadOverallUtilization(0, 512);
    EXPECT_EQ(form.FilledBy(), Command::cmdOverallUtilization);
    // Leaves a window far from the two new bars, so the fill has to set its own: -0.5 to 2 - 0.5.
    chart.MoveWindow(Axis::Bottom, {50, 54});

    form.LoadPercentUtilization({{0, 90, 10}, {7, 30, 100}});
    EXPECT_EQ(form.FilledBy(), Command::cmdUtilization);
    EXPECT_EQ(chart.Style().title, "Processor Percent Utilization");
    EXPECT_EQ(chart.Content(), (ChartContent{.bars = {{"0", "7"}, {{Red, {90, 30}}, {Blue, {10, 100}}}, "%"},
                                             .legend = {{"Since Start", Red}, {"Since Last Break", Blue}}}));
    EXPECT_EQ(chart.Window(Axis::Bottom), (AxisWindow{-0.5, 1.5}));
}

TEST_F(UtilizationChart, AMissingFileLeavesNoOldBars) {
    form.LoadPercentUtilization({{0, 90, 10}});
    std::filesystem::remove(folder.files.TempPath(ChartFile::UtilizationFile));
    EXPECT_THROW(form.LoadOverallUtilization(0, 512), FileError);
    // The load throws, yet the percent bars must be gone, so clearing cannot depend on a
    // successful read.
    EXPECT_EQ(chart.Content(), ChartContent{});
}

TEST_F(UtilizationChart, TheRangeBoxReportsClicksAndKeepsItsMarkAcrossFills) {
    const QSignalSpy toggles(&form, &TUtilizationFm::RangeToggled);
    form.Present();
    test::Click(form, "ProcessorRange1");
    form.LoadOverallUtilization(2, 3);
    EXPECT_TRUE(form.RangeChecked());
    form.ToggleRange();
    // Exactly two signals: the click and ToggleRange each report, the load between them does not.
    EXPECT_THAT(toggles, ElementsAre(QVariantList{true}, QVariantList{false}));
}

} // namespace
} // namespace vorlan
