#include "widgets/drawing/drawing_box.h"
#include "widgets/drawing/line_raster.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(LineRaster, SetsTheNearestPixelAlongEachLine) {
    const std::vector<QLine> lines = {{-300, -100, 300, 100}, {5, 3, 5, 2}, {0, 9, 9, 9}};
    const QImage picture = RasterizeLines(lines, QRect(0, 0, 7, 4));
    std::string rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            rows += qAlpha(picture.pixel(x, y)) == 0 ? '.' : '#';
        rows += '\n';
    }
    EXPECT_EQ(rows, "##.....\n"
                    "..###..\n"
                    ".....##\n"
                    ".....#.\n");
}

TEST(LineRaster, PartsOfAPictureJoinWithoutASeam) {
    std::vector<QLine> lines;
    for (int i = 0; i < 40; ++i)
        lines.emplace_back(50 - 97 * i, -2000 + 99 * i, 53 + 97 * i, 2090 - 99 * i);
    const QImage whole = RasterizeLines(lines, QRect(0, 0, 100, 100));
    for (const QRect part : {QRect(0, 37, 100, 1), QRect(61, 0, 3, 100), QRect(20, 30, 41, 17)})
        EXPECT_EQ(RasterizeLines(lines, part), whole.copy(part));
}

TEST(DrawingBox, PaintsAndClicksAtTheEndOfADrawingTooLargeForAWidget) {
    constexpr int Height = 20'000'000;
    DrawingBox box(nullptr);
    box.SetPainter([](Canvas& canvas) {
        canvas.Paint({figure::Line{{10, 0}, {10, Height}, Red},
                      figure::TextBox{QRect(30, Height - 20, 40, 20), "", Lime}});
    });
    box.SetDrawingSize({100, Height});
    box.resize(200, 200);
    box.show();
    box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);

    const int bottom = box.viewport()->height();
    const QImage shown = box.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 5), Red);
    EXPECT_EQ(shown.pixelColor(50, bottom - 10), Lime);
    EXPECT_EQ(shown.pixelColor(50, bottom - 20), Black);
    EXPECT_EQ(shown.pixelColor(50, bottom - 21), White);

    QSignalSpy presses(&box, &DrawingBox::Pressed);
    QTest::mouseClick(box.viewport(), Qt::RightButton, {}, {50, bottom - 10});
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0][0].toPoint(), QPoint(50, Height - 10));
}

} // namespace
} // namespace vorlan
