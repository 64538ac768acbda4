#include "widgets/form_style.h"
#include "widgets/tool_window.h"

#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(ToolWindow, OpensCentredThenStaysPutAndTellsOfEachRealClosing) {
    QWidget mainWindow;
    ToolWindow window(&mainWindow, "Form", "Caption", {.placement = Placement::centred});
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

TEST(ToolWindow, CascadedOnesHideNeitherEachOtherNorTheMenusAndStayOnTheScreen) {
    QWidget mainWindow;
    mainWindow.setGeometry(350, 100, 300, 300);
    ToolWindow first(&mainWindow, "First", "Caption", {.placement = Placement::cascaded});
    ToolWindow second(&mainWindow, "Second", "Caption", {.placement = Placement::cascaded});
    ToolWindow large(&mainWindow, "Large", "Caption", {.placement = Placement::cascaded});
    const QRect screen = mainWindow.screen()->availableGeometry();
    first.resize(200, 100);
    second.resize(200, 100);
    large.resize(screen.size() - QSize(50, 50));
    first.Present();
    first.close(); // it keeps its place
    second.Present();
    large.Present();

    EXPECT_EQ(first.pos(), QPoint(50, 192));
    EXPECT_EQ(second.pos(), QPoint(78, 220));
    EXPECT_TRUE(screen.contains(large.frameGeometry()));
}

TEST(ToolWindow, OneLargerThanTheScreenIsCutToItAndOpensOnIt) {
    QWidget mainWindow;
    mainWindow.setGeometry(350, 100, 300, 300);
    for (const Placement placement : {Placement::byDesktop, Placement::centred, Placement::cascaded}) {
        ToolWindow window(&mainWindow, "Form", "Caption", {.placement = placement});
        const QRect screen = window.screen()->availableGeometry();
        window.resize(screen.size() + QSize(300, 200));
        if (placement == Placement::byDesktop)
            window.move(screen.topLeft() - QPoint(50, 50));
        window.Present();
        const QRect framed(window.pos(), window.size().grownBy(FrameOf(window)));
        EXPECT_TRUE(screen.contains(framed)) << static_cast<int>(placement);
        EXPECT_EQ(framed.bottom(), screen.bottom()) << static_cast<int>(placement);
    }
}

} // namespace
} // namespace vorlan::test
