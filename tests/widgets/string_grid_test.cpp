#include "widgets/colours.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(StringGrid, DrawsEveryCellWhiteAlsoTheCurrentAndTheClickedOne) {
    StringGrid grid("Grid");
    grid.SetHeader({"Break Type", "Name"});
    grid.SetColumnWidths({120, 120});
    grid.SetRows({{"Time Alarm", ""}, {"", ""}});
    grid.resize(300, 120);
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));

    // Right of the text, clear of the grid lines.
    const auto paperOf = [&grid](int row, int column) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        return grid.viewport()->grab().toImage().pixelColor(cell.right() - 5, cell.center().y());
    };
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(paperOf(0, column), White) << "unclicked, column " << column;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, column)).center());
        EXPECT_EQ(paperOf(0, column), White) << "clicked, column " << column;
    }
}

} // namespace
} // namespace vorlan::test
