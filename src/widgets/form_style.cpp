#include "widgets/form_style.h"

#include "widgets/colours.h"

#include <QScreen>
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

void CutToScreen(QWidget& window) {
    const QSize room = window.screen()->availableGeometry().size().shrunkBy(FrameOf(window));
    window.resize(window.size().boundedTo(room));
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
