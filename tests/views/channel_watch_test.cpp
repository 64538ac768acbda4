/*
 * Tests the pages on which values written to channels are collected, and the window that shows
 * them. A recorded write goes under its processor, on the first page where that channel has no
 * value from it yet; a reset lays out a new topology and drops the old pages. The window takes
 * over changes in the watches when it is presented or refreshed, not when they happen.
 */
#include "support/qt/widget_access.h"
#include "views/channel_watch/channel_watch_view.h"
#include "widgets/string_grid.h"
#include "widgets/tab_strip.h"

#include <QTest>
#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;
using Rows = std::vector<std::string>;

/// Each row with "|" between its cells.
Rows RowsOf(const WatchPage& page) {
    Rows rows(page.rowCount);
    for (int row = 0; row < page.rowCount; ++row)
        for (int column = 0; column < page.columnCount; ++column)
            rows[row] += (column > 0 ? "|" : "") + page.Cell(row, column);
    return rows;
}

TEST(ChannelWatches, EveryProcessorWritesUnderItsOwnNumber) {
    struct Case {
        TopologyKind topology;
        int n;
        int writer;
        Rows rows;
    };
    // Rows of processor numbers alternate with rows of values. The two planes of the cube lie side
    // by side, 0 to 3 on the left and 4 to 7 on the right, so processor 6 is third in the lower
    // band.
    const Rows cube{" 0| 1| 4| 5", "|||", " 2| 3| 6| 7", "||C: 7|"};
    // A value belongs under its processor's number, which need not be at the column of that
    // number: the hypercube's row runs 0, 1, 3, 2, so writer 2 lands in the last column.
    const std::vector<Case> cases{
        {TopologyKind::RING, 4, 2, {" 0| 1| 2| 3", "||C: 7|"}},
        {TopologyKind::STAR, 2, 3, {" 0| 1| 2| 3", "|||C: 7"}},
        {TopologyKind::HYPERCUBE, 0, 0, {" 0", "C: 7"}},
        {TopologyKind::HYPERCUBE, 1, 1, {" 0| 1", "|C: 7"}},
        {TopologyKind::HYPERCUBE, 2, 2, {" 0| 1| 3| 2", "|||C: 7"}},
        {TopologyKind::MESH2, 2, 3, {" 0| 1", "|", " 2| 3", "|C: 7"}},
        {TopologyKind::TORUS, 2, 1, {" 0| 1", "|C: 7", " 2| 3", "|"}},
        {TopologyKind::MESH3, 2, 6, cube},
        {TopologyKind::TORUS3, 2, 6, cube},
    };
    ChannelWatches watches;
    for (const Case& each : cases) {
        watches.ResetWatches(each.topology, each.n);
        // The arguments are the channel, the processor, and the name and value that make up the
        // cell.
        watches.RecordChannelWrite(1, each.writer, "C", "7");
        EXPECT_EQ(RowsOf(watches.Page(0)), each.rows) << static_cast<char>(each.topology) << each.n;
    }
}

TEST(ChannelWatches, ARepeatedWriteTakesTheNextPageAndANewChannelANewRow) {
    ChannelWatches watches;
    watches.ResetWatches(TopologyKind::MESH2, 2);
    watches.RecordChannelWrite(1, 1, "BA", "1");
    watches.RecordChannelWrite(1, 1, "BA", "2");
    watches.RecordChannelWrite(1, 1, "BA", "3");
    EXPECT_EQ(watches.ActivePage(), 2);
    watches.RecordChannelWrite(2, 1, "A", "4"); // Its name is part of the other's.
    // The first write of a new channel goes back to page 0, though the latest page was 2.
    EXPECT_EQ(watches.ActivePage(), 0);
    // Processor 2 has no value yet, so this one takes the first row of its own band.
    watches.RecordChannelWrite(2, 2, "A", "5");
    watches.RecordChannelWrite(2, 1, "A", "6");

    EXPECT_EQ(watches.PageCount(), 3);
    // The row added for processor 1 is added to the lower band and to the other pages too. All
    // pages keep one layout, and rows without a value stay blank.
    EXPECT_THAT(RowsOf(watches.Page(0)), ElementsAre(" 0| 1", "|BA: 1", "|A: 4", " 2| 3", "A: 5|", "|"));
    EXPECT_THAT(RowsOf(watches.Page(1)), ElementsAre(" 0| 1", "|BA: 2", "|A: 6", " 2| 3", "|", "|"));
    EXPECT_THAT(RowsOf(watches.Page(2)), ElementsAre(" 0| 1", "|BA: 3", "|", " 2| 3", "|", "|"));

    watches.ResetWatches(TopologyKind::LINE, 2);
    EXPECT_EQ(watches.PageCount(), 1);
    EXPECT_THAT(RowsOf(watches.Page(0)), ElementsAre(" 0| 1", "|"));
}

TEST(ChannelWatchView, ShowsTheLatestPageOnlyOnceTheRunHasStopped) {
    TChanWatchFm view(nullptr);
    auto& tabs = Child<TabStrip>(view, "PageControl1");
    auto& grid = Child<StringGrid>(view, "WatchGrid");
    view.Watches().ResetWatches(TopologyKind::RING, 2);
    for (const char* value : {"10", "20", "30"})
        view.Watches().RecordChannelWrite(1, 1, "C", value);
    // Three writes by one processor to one channel made three pages, and the window opens at the
    // last.
    view.Present();
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.currentIndex().data().toString(), "Pg: 3");
    EXPECT_THAT(grid.Row(1), ElementsAre("", "C: 30"));

    grid.setColumnWidth(1, 222);
    // An item view takes its mouse events at the viewport, not at the widget itself.
    QTest::mouseClick(tabs.viewport(), Qt::LeftButton, {},
                      tabs.visualRect(tabs.model()->index(1, 0)).center());
    view.Refresh(); // A stop without a write leaves the user's page.
    EXPECT_THAT(grid.Row(1), ElementsAre("", "C: 20"));
    EXPECT_EQ(grid.columnWidth(1), 222);

    // The reset changes the watches alone. The grid keeps its old text until the refresh.
    view.Watches().ResetWatches(TopologyKind::LINE, 1);
    EXPECT_THAT(grid.Row(1), ElementsAre("", "C: 20"));
    view.Refresh();
    EXPECT_EQ(tabs.Count(), 1);
    EXPECT_THAT(grid.Row(0), ElementsAre(" 0"));

    view.ClearPages();
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_EQ(grid.RowCount(), 0);
}

} // namespace
} // namespace vorlan::test
