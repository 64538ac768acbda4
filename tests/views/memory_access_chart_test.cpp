/*
 * Tests the chart of memory accesses, first the placing of its markers and then the form around
 * it. The model goes through the accesses in order and gives each a time across and a row, which
 * is the memory location or the process, by view. The form reads the accesses from their file at
 * each load, and its buttons ask for a redraw by a signal, which the test must answer with a load.
 */
#include "platform/error.h"
#include "support/chart_folder.h"
#include "support/qt/widget_access.h"
#include "views/memory_access/memory_access_chart.h"
#include "widgets/chart/chart_control.h"
#include "widgets/colours.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

namespace vorlan {
namespace {

using enum AccessKind;
using test::Child;
using test::Click;
using testing::ElementsAre;

// An access is location, process, time and kind. It is drawn at its time, or one past the last
// marker of its location or its process if that is further right. With nothing drawn yet the last
// marker counts as 0, so time 0 goes to 1.
TEST(MemoryAccessModel, AccessesOnOneSpotMoveToTheRight) {
    // The two ends of a channel count apart: a write and a read at 40 share the spot, but a read
    // after a wait at 40 goes to 41. An ordinary access counts for both ends. An access of no kind
    // leaves the mark of location 8 at 9, so the next read there, at time 7, is drawn at 10.
    const struct {
        const char* what;
        std::vector<MemoryAccessEvent> accesses;
        std::vector<double> drawnAt;
    } cases[] = {
        {"time 0", {{8, 0, 0, maWrite}}, {1}},
        {"one location", {{8, 1, 50, maRead}, {8, 2, 50, maRead}, {8, 1, 50, maRead}}, {50, 51, 52}},
        {"one process", {{8, 1, 10, maLock}, {9, 1, 10, maSpin}, {10, 1, 10, maUnlock}}, {10, 11, 12}},
        {"both ends of a channel",
         {{8, 1, 40, maChanWrite}, {8, 2, 40, maChanRead}, {8, 3, 40, maRead}},
         {40, 40, 41}},
        {"one end of a channel",
         {{8, 1, 40, maChanWait}, {8, 2, 40, maChanRead}, {8, 3, 40, maChanWrite}, {8, 4, 30, maChanWrite}},
         {40, 41, 40, 41}},
        {"an ordinary access marks both ends",
         {{8, 1, 40, maWrite}, {8, 2, 40, maChanRead}, {8, 3, 40, maChanWrite}},
         {40, 41, 41}},
        {"no kind marks only its process",
         {{8, 1, 9, maRead}, {8, 2, 5, none}, {9, 2, 5, maRead}, {8, 3, 7, maRead}},
         {9, 5, 6, 10}},
    };
    for (const auto& [what, accesses, drawnAt] : cases) {
        std::vector<double> times;
        for (const Marker& marker : BuildAccessChart(accesses, AccessView::location).markers)
            times.push_back(marker.at.x());
        EXPECT_EQ(times, drawnAt) << what;
    }
}

class MemoryAccessChart : public testing::Test {
protected:
    test::ChartFolder folder;
    TMemAccessFm form{folder.files, nullptr};
    ChartControl& chart = Child<ChartControl>(form, "Chart6");
};

TEST_F(MemoryAccessChart, TheViewButtonsSwapRowsAndLabels) {
    // Process 2 makes two accesses at time 35, so the second is drawn at 36.
    folder.Store<MemoryAccessEvent>(ChartFile::MemAccessFile,
                                    {{100, 2, 35, maChanWait}, {101, 2, 35, maWrite}, {104, 7, 20, maLock}});
    // A click only asks for a redraw; this connection does the load, with rows from 100 to 110.
    QObject::connect(&form, &TMemAccessFm::RedrawRequested, [&] { form.LoadChart(100, 110); });
    const QSignalSpy redraws(&form, &TMemAccessFm::RedrawRequested);
    form.show();

    Click(form, "ToolButton5");
    EXPECT_THAT(chart.Content().markers,
                ElementsAre(Marker{{35, 100}, Aqua, "2"}, Marker{{36, 101}, Red, "2"},
                            Marker{{20, 104}, Fuchsia, "7"}));
    EXPECT_EQ(chart.Style().title, "Parallel Process Operations");

    Click(form, "ProcessView1");
    // Row and label change places: process 2 is now the row and location 100 the label. The times
    // stay as they were.
    EXPECT_THAT(chart.Content().markers,
                ElementsAre(Marker{{35, 2}, Aqua, "100"}, Marker{{36, 2}, Red, "101"},
                            Marker{{20, 7}, Fuchsia, "104"}));
    EXPECT_EQ(chart.Style().title, "Memory Location Access");
    EXPECT_EQ(chart.Style().leftTitle, "Process Number");

    Click(form, "MemlocView1");
    EXPECT_EQ(chart.Style().leftTitle, "Memory Location");
    EXPECT_EQ(redraws.size(), 3);
}

TEST_F(MemoryAccessChart, DrawsEveryAccessWhateverTheBounds) {
    form.show();
    // The bounds come in order, upside down, and so wide that their difference does not fit in 32
    // bits.
    for (const auto& [low, high] : {std::pair{8, 18}, {18, 8}, {INT32_MIN, INT32_MAX}}) {
        folder.Store<MemoryAccessEvent>(ChartFile::MemAccessFile, {});
        form.LoadChart(low, high);
        // Makes the chart paint, so that bounds or an empty chart are tried in the drawing code as
        // well.
        form.grab();

        folder.Store<MemoryAccessEvent>(ChartFile::MemAccessFile,
                                        {{0, 0, 5, maRead}, {1'500'000, ProcessLimit, 5, maRead}});
        form.LoadChart(low, high);
        form.grab();
        // Locations 0 and 1,500,000 lie outside 8 to 18 and still become markers: the bounds do
        // not choose among the accesses.
        EXPECT_THAT(chart.Content().markers,
                    ElementsAre(Marker{{5, 0}, Green, "0"}, Marker{{5, 1'500'000}, Green, "10000"}));
    }
}

TEST_F(MemoryAccessChart, ShowsItsRowsBeforeTheFirstAccess) {
    // No file has been stored yet, and that is an error. An empty file is not: it gives a chart
    // without markers whose left axis shows the rows asked for.
    EXPECT_THROW(form.LoadChart(100, 110), FileError);
    folder.Store<MemoryAccessEvent>(ChartFile::MemAccessFile, {});
    form.LoadChart(100, 110);
    EXPECT_EQ(chart.Window(Axis::Left), (AxisWindow{100, 110}));
}

} // namespace
} // namespace vorlan
