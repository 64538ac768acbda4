#include "widgets/chart/chart_control.h"
#include "widgets/colours.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

#include <cmath>

namespace vorlan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Shows x from 0 to 100 and y from 0 to 10.
class ChartControlTest : public testing::Test {
protected:
    ChartControlTest() {
        chart.SetContent({.arrows = {{{0, 0}, {100, 10}, Red}, {{0, 10}, {100, 0}, Blue}}});
        chart.resize(600, 400);
        chart.show();
    }

    void Drag(Qt::MouseButton button, QPointF from, QPointF to) {
        const QPoint end = chart.PixelOf(to);
        QTest::mousePress(&chart, button, {}, chart.PixelOf(from));
        QTest::mouseMove(&chart, end);
        QTest::mouseRelease(&chart, button, {}, end);
    }

    /// To within a pixel or two.
    void ExpectWindows(AxisWindow bottom, AxisWindow left) {
        EXPECT_NEAR(chart.Window(Axis::Bottom).minimum, bottom.minimum, 0.3);
        EXPECT_NEAR(chart.Window(Axis::Bottom).maximum, bottom.maximum, 0.3);
        EXPECT_NEAR(chart.Window(Axis::Left).minimum, left.minimum, 0.05);
        EXPECT_NEAR(chart.Window(Axis::Left).maximum, left.maximum, 0.05);
    }

    QColor ColourAt(QPointF point) { return chart.grab().toImage().pixelColor(chart.PixelOf(point)); }

    int PixelsOf(const QColor& colour) {
        const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return std::count(pixels, pixels + image.width() * image.height(), colour.rgb());
    }

    ChartControl chart{"Chart", {.title = "Title", .legend = {.place = LegendPlace::Right}}};
};

TEST(ChartTicks, AreRoundMultiplesOfTheIncrementThatFit) {
    EXPECT_THAT(TickPositions({-1, 3}, 1, 100), ElementsAre(-1, 0, 1, 2, 3));
    EXPECT_THAT(TickPositions({50, 1050}, 50, 5), ElementsAre(250, 500, 750, 1000));
    EXPECT_THAT(TickPositions({0, 1e18}, 1, 2), ElementsAre(0, 5e17, 1e18));
    EXPECT_THAT(TickPositions({60.5, 62.5}, 50, 10), ElementsAre(61, 62));
    EXPECT_THAT(TickPositions({0.2, 0.8}, 1, 10), IsEmpty());
}

TEST(ChartTicks, BetweenTheLabelsStandAtEveryIncrementThatFits) {
    // Five labels fit, at 0, 250 ... 1000, or three, at 0, 500 and 1000.
    EXPECT_THAT(TicksBetweenLabels({0, 1000}, 50, 5, 100),
                ElementsAre(50, 100, 150, 200, 300, 350, 400, 450, 550, 600, 650, 700, 800, 850, 900, 950));
    EXPECT_THAT(TicksBetweenLabels({0, 1000}, 50, 3, 10),
                ElementsAre(100, 200, 300, 400, 600, 700, 800, 900));
    EXPECT_THAT(TicksBetweenLabels({0, 1000}, 50, 5, 10), IsEmpty()); // 100 does not divide 250
    EXPECT_THAT(TicksBetweenLabels({0, 1000}, 50, 100, 100), IsEmpty());
    EXPECT_THAT(TicksBetweenLabels({60.5, 62.5}, 50, 1, 10), ElementsAre(61));
}

TEST_F(ChartControlTest, DraggingZoomsAndDraggingBackUndoesIt) {
    const QSignalSpy zooms(&chart, &ChartControl::Zoomed);
    const QSignalSpy undos(&chart, &ChartControl::ZoomUndone);
    chart.FixWindow(Axis::Left, {0, 20});

    Drag(Qt::LeftButton, {20, 8}, {60, 2});
    ExpectWindows({20, 60}, {2, 8});
    EXPECT_FALSE(chart.IsAutomatic(Axis::Bottom));
    chart.ZoomPercent(200);
    ExpectWindows({30, 50}, {3.5, 6.5});

    Drag(Qt::LeftButton, {45, 4}, {35, 6});
    ExpectWindows({0, 100}, {0, 20});
    EXPECT_TRUE(chart.IsAutomatic(Axis::Bottom));
    EXPECT_EQ(zooms.count(), 2);
    EXPECT_EQ(undos.count(), 1);
}

TEST_F(ChartControlTest, AnAnimatedZoomSetsTheWindowsAtOnceAndThePictureFollows) {
    const QPoint corner = chart.PixelOf({0, 0});
    chart.SetZoomSteps(4);
    chart.ZoomPercent(200);
    ExpectWindows({25, 75}, {2.5, 7.5});
    const auto distanceLeft = [&] { return (chart.PixelOf({25, 2.5}) - corner).manhattanLength(); };
    EXPECT_GT(distanceLeft(), 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return distanceLeft() < 10; }));
}

TEST_F(ChartControlTest, PansOnlyAsAllowed) {
    const QSignalSpy scrolls(&chart, &ChartControl::Scrolled);
    Drag(Qt::RightButton, {50, 5}, {40, 7});
    ExpectWindows({10, 110}, {-2, 8});

    chart.UndoZoom();
    chart.AllowZoom(false);
    chart.SetPanning(Panning::Horizontal);
    Drag(Qt::LeftButton, {50, 5}, {70, 2});
    ExpectWindows({-20, 80}, {0, 10});

    chart.SetPanning(Panning::None);
    Drag(Qt::RightButton, {50, 5}, {70, 2});
    ExpectWindows({-20, 80}, {0, 10});
    EXPECT_EQ(scrolls.count(), 2);
}

TEST_F(ChartControlTest, AClickReportsTheArrowUnderIt) {
    const QSignalSpy clicks(&chart, &ChartControl::ArrowClicked);
    for (const QPointF point : {QPointF(20, 8), QPointF(50, 9), QPointF(20, 2)})
        QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.PixelOf(point) + QPoint(1, 2));
    EXPECT_THAT(clicks, ElementsAre(QVariantList{1}, QVariantList{0}));
}

TEST_F(ChartControlTest, DrawsEachKindWhereItBelongs) {
    chart.SetContent({.boxes = {{{70, 1}, {90, 3}, Yellow}},
                      .lines = {{{{-1e18, 5}, Black}, {{40, 5}, Green}, {{1e18, 5}, Navy}}},
                      .markers = {{{20, 8}, Fuchsia}}});
    chart.FixWindow(Axis::Bottom, {0, 100});
    chart.FixWindow(Axis::Left, {0, 10});
    EXPECT_EQ(ColourAt({80, 2}), Yellow);
    EXPECT_EQ(ColourAt({35, 5}), Green);
    EXPECT_EQ(ColourAt({45, 5}), Navy);
    EXPECT_EQ(ColourAt({20, 8}), Fuchsia);

    chart.SetContent({.bars = {{"a", "b"}, {{Lime, {2, 8}}, {Teal, {6, 0}}}}});
    chart.FixWindow(Axis::Bottom, {-0.5, 1.5});
    EXPECT_EQ(ColourAt({0.8, 7.5}), Lime);
    EXPECT_EQ(ColourAt({0.2, 5.5}), Teal);
    EXPECT_EQ(ColourAt({-0.21, 5.5}), White);
}

TEST_F(ChartControlTest, AMarkThatTheLevelTextHidesGoesIntoItsBar) {
    const auto yellowOfMarks = [this](double middle, std::optional<LevelLine> level) {
        chart.SetContent({.bars = {{"a", "b", "c"}, {{Lime, {90, middle, 90}}}, "%"}, .levelLine = level});
        chart.FixWindow(Axis::Left, {0, 100});
        return PixelsOf(Yellow);
    };
    yellowOfMarks(0, std::nullopt);
    const double pixelsPerUnit = (chart.PixelOf({0, 0}).y() - chart.PixelOf({0, 100}).y()) / 100.0;
    // The middle bar ends 25 pixels below the level, where the text that hangs from the line takes the room
    // of its mark.
    const double middle = std::round(50 - 25 / pixelsPerUnit);
    const int allAbove = yellowOfMarks(middle, std::nullopt);
    EXPECT_GT(allAbove, 0);
    EXPECT_EQ(yellowOfMarks(middle, LevelLine{50, "Average= 50%"}), allAbove);
}

TEST_F(ChartControlTest, WhatStandsApartFromACrowdIsStillDrawn) {
    ChartContent content;
    for (int index = 0; index < 50'000; ++index) {
        const QPointF point(index % 200 * 0.2, index / 200 * 0.04);
        content.markers.push_back({point, Red, QString::number(index)});
        content.arrows.push_back({point, {40 - point.x(), 10 - point.y()}, Red});
    }
    content.markers.push_back({{90, 2}, Fuchsia});
    content.arrows.push_back({{60, 7}, {100, 7}, Teal});
    chart.SetContent(content);
    EXPECT_GT(PixelsOf(Fuchsia), 0);
    EXPECT_GT(PixelsOf(Teal), 100);
}

TEST_F(ChartControlTest, ALongLegendShowsWhatFitsFromItsFirstEntry) {
    std::vector<LegendEntry> entries(10'000, {"entry", White});
    entries[0].colour = Teal;
    entries[5'000].colour = Olive;
    chart.SetLegend(entries);
    EXPECT_GT(PixelsOf(Teal), 0);
    EXPECT_EQ(PixelsOf(Olive), 0);
    chart.SetFirstLegendEntry(4'990);
    EXPECT_EQ(PixelsOf(Teal), 0);
    EXPECT_GT(PixelsOf(Olive), 0);
}

TEST_F(ChartControlTest, ExtremeRangesStayDrawable) {
    const std::vector<AxisWindow> ranges = {{0, 0}, {7, 7}, {1e18, 1e18}, {-1e18, 1e18}, {0, 1e-300}};
    for (const auto& [low, high] : ranges) {
        const QPointF from(low, low);
        const QPointF to(high, high);
        chart.SetContent({.boxes = {{from, to, Yellow, true, {"text"}}},
                          .bars = {{"a"}, {{Lime, {high}}}},
                          .levelLine = LevelLine{high, "text"},
                          .lines = {{{from, Red}, {to, Red}}},
                          .arrows = {{from, to, Red, "label"}},
                          .markers = {{from, Red, "label"}, {to, Red, "label"}}});
        for (const double percent : {100.0, 1e300, 1e-300}) {
            chart.ZoomPercent(percent);
            EXPECT_GT(PixelsOf(White), 0);
            for (const Axis axis : {Axis::Bottom, Axis::Left})
                EXPECT_TRUE(chart.Window(axis).Width() > 0 && std::isfinite(chart.Window(axis).Width()));
            chart.UndoZoom();
        }
    }
}

} // namespace
} // namespace vorlan
