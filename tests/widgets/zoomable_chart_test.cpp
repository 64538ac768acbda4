#include "support/qt/widget_access.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/zoomable_chart.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>

namespace vorlan {
namespace {

using test::Child;
using test::Click;

/// The data reach from 1000 to 3000 along the bottom axis, and from 0 to 50 along the left one.
ChartContent OneArrow() {
    return {.arrows = {{{1000, 0}, {3000, 50}, Qt::red}}};
}

struct ShownChart {
    explicit ShownChart(IdleScrollBar idle) : window("Chart", 1, idle) {
        window.Load(OneArrow());
        window.resize(600, 400);
        window.show();
    }

    ZoomableChart window;
    ChartControl& chart = window.Chart();
    QScrollBar& bottomBar = Child<QScrollBar>(window, "ScrollBar1");
    QScrollBar& leftBar = Child<QScrollBar>(window, "ScrollBar2");
};

TEST(ZoomableChart, ScrollBarsServeOnlyWhileZoomed) {
    ShownChart hiding(IdleScrollBar::Hidden);
    ShownChart disabling(IdleScrollBar::Disabled);
    const auto expectInService = [&](bool expected) {
        EXPECT_EQ(hiding.bottomBar.isVisible(), expected);
        EXPECT_EQ(hiding.leftBar.isVisible(), expected);
        EXPECT_EQ(disabling.bottomBar.isEnabled(), expected);
        EXPECT_EQ(disabling.leftBar.isEnabled(), expected);
        EXPECT_TRUE(disabling.bottomBar.isVisible());
    };
    const auto clickBoth = [&](const char* button) {
        Click(hiding.window, button);
        Click(disabling.window, button);
    };

    expectInService(false);
    clickBoth("ToolButton1");
    expectInService(true);
    EXPECT_LT(hiding.chart.Window(Axis::Bottom).Width(), 2000);
    clickBoth("ToolButton3");
    expectInService(false);
    clickBoth("ToolButton2");
    expectInService(true);
    EXPECT_GT(hiding.chart.Window(Axis::Bottom).Width(), 2000);
    hiding.window.Load(OneArrow());
    disabling.window.Load(OneArrow());
    expectInService(false);
}

TEST(ZoomableChart, ThumbsFollowTheWindowWithoutMovingIt) {
    ShownChart shown(IdleScrollBar::Disabled);
    shown.chart.MoveWindow(Axis::Bottom, {1515, 1715});
    shown.chart.MoveWindow(Axis::Left, {20, 30});
    emit shown.chart.Scrolled();

    EXPECT_EQ(shown.bottomBar.value(), 26); // 25.75
    EXPECT_EQ(shown.leftBar.value(), 40);
    EXPECT_EQ(shown.chart.Window(Axis::Bottom), (AxisWindow{1515, 1715}));

    shown.bottomBar.setValue(50);
    EXPECT_EQ(shown.chart.Window(Axis::Bottom), (AxisWindow{2000, 2200}));

    // The arrow at the top, and then the track below the thumb.
    QScrollBar& bar = shown.leftBar;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {bar.width() / 2, 4});
    EXPECT_EQ(shown.chart.Window(Axis::Left), (AxisWindow{20.5, 30.5}));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {bar.width() / 2, bar.height() - 30});
    EXPECT_EQ(shown.chart.Window(Axis::Left), (AxisWindow{18, 28}));
    QTest::keyClick(&bar, Qt::Key_Up);
    EXPECT_EQ(bar.value(), 37);
}

TEST(ZoomableChart, ButtonsHaveTheirPictures) {
    const ShownChart shown(IdleScrollBar::Hidden);
    for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton3"})
        EXPECT_FALSE(Child<QToolButton>(shown.window, name).icon().pixmap(16).isNull()) << name;
}

} // namespace
} // namespace vorlan
