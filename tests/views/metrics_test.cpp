/*
 * Tests the figures of a run and the window that shows them. The model turns the summary record
 * into texts, once with the initial overhead counted and once without. The window reads the
 * summary first and the processor speeds after it, both when presented and when refreshed, so a
 * missing file stops the filling at that point and raises one box.
 */
#include "support/chart_folder.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "views/metrics/metrics_model.h"
#include "views/metrics/metrics_view.h"
#include "widgets/string_grid.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;

TEST(MetricsModel, NamesTheArchitectureAndCountsItsProcessors) {
    // The parameter is not in all cases the number of processors: HYPERCUBE(3) has 2 to the power
    // 3, which is 8, STAR(4) and MESH2D(3) have the square, 16 and 9, and TORUS3D(3) has the cube,
    // 27.
    const std::vector<std::tuple<TopologyKind, int, std::string, std::string>> cases{
        {TopologyKind::SHARED, 512, "SHARED(512)", "512"},
        {TopologyKind::FULLCONNECT, 5, "FULLYCONNECTED(5)", "5"},
        {TopologyKind::HYPERCUBE, 3, "HYPERCUBE(3)", "8"},
        {TopologyKind::STAR, 4, "STAR(4)", "16"},
        {TopologyKind::MESH2, 3, "MESH2D(3)", "9"},
        {TopologyKind::TORUS3, 3, "TORUS3D(3)", "27"},
    };
    for (const auto& [topology, n, name, processors] : cases) {
        const Metrics metrics = ComputeMetrics({.topology = topology, .topologyParam = n});
        EXPECT_EQ(metrics.architecture, name);
        EXPECT_EQ(metrics.totalProcessors, processors) << name;
    }
}

TEST(MetricsModel, ARatioWhoseDivisorIsZeroIsADash) {
    const Metrics allOverhead =
        ComputeMetrics({.seqTime = 10, .parallelTime = 20, .processorsUsed = 2, .initOverhead = 20});
    // The sequential time is 10 + 20 = 30, the speedup 30 / 20 = 1.50, the efficiency 1.50 / 2 =
    // 0.75, the cost 2 * 20 = 40, and the cost beyond the sequential time 40 - 30 = 10.
    EXPECT_EQ(allOverhead.withOverhead, (TimeMetrics{"30", "20", "1.50", "0.75", "40", "10"}));
    // The overhead is all of the parallel time, which leaves 0 as the divisor of the speedup. The
    // efficiency comes from the speedup and is a dash too, while the differences are still given.
    EXPECT_EQ(allOverhead.withoutOverhead, (TimeMetrics{"10", "0", "-", "-", "0", "-10"}));

    const Metrics noProcessor = ComputeMetrics({.seqTime = 10, .parallelTime = 20});
    // Zero processors take away just the efficiency; the cost is 0 * 20.
    EXPECT_EQ(noProcessor.withOverhead, (TimeMetrics{"10", "20", "0.50", "-", "0", "-10"}));
}

class MetricsView : public testing::Test {
protected:
    MetricsView() {
        charts.Store<GeneralData>(ChartFile::GenDataFile, {summary});
        charts.Store(ChartFile::SpeedFile, std::vector<SpeedRecord>{{0, 1}, {1, 0.75}, {6, 1.125}});
    }

    QString Text(int edit) const {
        return Child<QLineEdit>(view, qPrintable(QString("Edit%1").arg(edit))).text();
    }

    // Kept as a member so that a test can change a value and store the record again.
    GeneralData summary{.seqTime = 100,
                        .parallelTime = 60,
                        .processorsUsed = 3,
                        .processCount = 5,
                        .topology = TopologyKind::HYPERCUBE,
                        .topologyParam = 3,
                        .initOverhead = 20};
    ChartFolder charts;
    BoxLog boxes;
    TMetricsFm view{charts.files, nullptr};
    StringGrid& speeds = Child<StringGrid>(view, "StringGrid1");
};

TEST_F(MetricsView, ShowingFillsEveryFieldAndTheSpeeds) {
    view.Present();
    QStringList texts;
    for (int edit = 1; edit <= 16; ++edit)
        texts << Text(edit);
    // The first group counts the overhead in: 100 + 20 = 120, 120 / 60 = 2.00, 3 * 60 = 180 and
    // 180 - 120 = 60. The last six leave it out: 60 - 20 = 40, 100 / 40 = 2.50, 3 * 40 = 120 and
    // 120 - 100 = 20.
    EXPECT_THAT(texts, ElementsAre("120", "60", "3", "2.00", "0.67", "180", "60", "5", "8", "HYPERCUBE(3)",
                                   "100", "40", "2.50", "0.83", "120", "20"));
    EXPECT_EQ(speeds.RowCount(), 3);
    EXPECT_THAT(speeds.Row(2), ElementsAre("6", "1.125"));
}

TEST_F(MetricsView, RefreshReadsAgainAndAFailureKeepsTheFieldsNotYetFilled) {
    view.Present();
    summary.parallelTime = 70.5;
    charts.Store<GeneralData>(ChartFile::GenDataFile, {summary});
    // The new summary is read before this file is missed, so the time changes to 70.5 and the
    // speeds end up empty.
    std::filesystem::remove(charts.folder / "ProSpeed.tmp");
    Click(view, "BitBtn2");
    EXPECT_EQ(Text(2), "70.5");
    EXPECT_EQ(speeds.RowCount(), 0);

    Click(view, "BitBtn1");
    EXPECT_FALSE(view.isVisible());
    // Now the file that is read first is missing, so no field is filled and the old 70.5 stays.
    std::filesystem::remove(charts.folder / "GenData.tmp");
    view.Present();
    EXPECT_EQ(Text(2), "70.5");
    const Box notFound{BoxLook::Error, "File not found"};
    EXPECT_THAT(boxes.Take(), ElementsAre(notFound, notFound));
}

// A window cut to a screen lower than its values keeps its buttons, and scrolls the values up and down only.
TEST_F(MetricsView, OnALowScreenTheValuesScrollAndTheButtonsStay) {
    // The height is set before the window is shown, and showing it must not stretch it back to fit
    // the values.
    view.resize(view.width(), 300);
    view.Present();
    EXPECT_EQ(view.height(), 300);
    for (const char* button : {"BitBtn1", "BitBtn2"})
        EXPECT_TRUE(view.rect().contains(Child(view, button).geometry())) << button;
    const auto& values = Child<QScrollArea>(view, "Values");
    EXPECT_TRUE(values.verticalScrollBar()->isVisible());
    EXPECT_FALSE(values.horizontalScrollBar()->isVisible());
}

} // namespace
} // namespace vorlan::test
