#include "widgets/tool_window.h"

#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(ToolWindow, OpensCentredThenStaysPutAndTellsOfEachRealClosing) {
    QWidget mainWindow;
    ToolWindow window(&mainWindow, "Form", "Caption", {.centred = true});
    window.resize(200, 100);
    const QSignalSpy closed(&window, &ToolWindow::Closed);
    window.close();
    EXPECT_EQ(closed.count(), 0);

    window.Present();
    EXPECT_EQ(window.pos(), window.screen()->availableGeometry().center() - QPoint(99, 49));
    window.move(30, 40);
    window.close();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);

    window.Present();
    EXPECT_EQ(window.pos(), QPoint(30, 40));
}

} // namespace
} // namespace vorlan::test
