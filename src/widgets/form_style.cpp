#include "widgets/form_style.h"

#include "widgets/colours.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

void SetBlackOn(QWidget& widget, const QColor& colour, QPalette::ColorRole background,
                QPalette::ColorRole text) {
    QPalette colours = widget.palette();
    colours.setColor(background, colour);
    colours.setColor(text, Black);
    widget.setPalette(colours);
}

/// In the screen's own pixels, which a desktop's frame is drawn in whatever the scale factor.
constexpr QMargins LikelyFrame(4, 30, 4, 8);

/// The least move that brings [start, start + length) into [low, high), or else puts it at low.
int Within(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

/// Moves the window's layout, with all that it holds, into a scroll area that fills the window.
void ScrollContents(QWidget& window) {
    auto* contents = new QWidget;
    contents->setLayout(window.layout()); // takes the layout and its widgets from the window
    auto* area = new QScrollArea;
    area->setObjectName("ScreenScroll");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    MakeFlushLayout<QVBoxLayout>(&window)->addWidget(area);
    // What the old layout asked of the window now holds for the contents alone.
    window.setMinimumSize(0, 0);
}

} // namespace

void SetPaperColour(QWidget& widget, const QColor& paper) {
    SetBlackOn(widget, paper, QPalette::Base, QPalette::Text);
}

void SetPanelColour(QWidget& widget, const QColor& panel) {
    SetBlackOn(widget, panel, QPalette::Window, QPalette::WindowText);
}

void SetFontPixels(QWidget& widget, int pixelSize) {
    QFont font = widget.font();
    font.setPixelSize(pixelSize);
    widget.setFont(font);
}

void CentreOnScreenOf(const QWidget& reference, QWidget& window) {
    window.move(reference.screen()->availableGeometry().center() - window.rect().center());
}

QMargins FrameOf(const QWidget& window) {
    const QWidget* above = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    for (const QWidget* framed : {&window, above}) {
        if (!framed || !framed->isVisible())
            continue;
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom()};
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    return {logical(LikelyFrame.left()), logical(LikelyFrame.top()), logical(LikelyFrame.right()),
            logical(LikelyFrame.bottom())};
}

QSize RoomOnScreen(const QWidget& window) {
    return window.screen()->availableGeometry().size().shrunkBy(FrameOf(window));
}

void CutToScreen(QWidget& window) {
    const QSize room = RoomOnScreen(window);
    // A main window lays out its bars and its central widget itself.
    const QLayout* layout = window.inherits("QMainWindow") ? nullptr : window.layout();
    const QSize least = layout ? layout->totalMinimumSize().expandedTo(window.minimumSize()) : QSize();
    QSize size = window.size();
    if (layout && (least.width() > room.width() || least.height() > room.height())) {
        ScrollContents(window);
        // Room for the scroll bar across, so that no second one is needed along.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (least.width() > room.width())
            size.rheight() += bar;
        if (least.height() > room.height())
            size.rwidth() += bar;
    }
    window.resize(size.boundedTo(room));
}

void MoveOntoScreen(QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    const QSize outer = window.size().grownBy(FrameOf(window));
    const QPoint place(Within(window.x(), outer.width(), room.left(), room.left() + room.width()),
                       Within(window.y(), outer.height(), room.top(), room.top() + room.height()));
    if (place != window.pos())
        window.move(place);
}

} // namespace vorlan
