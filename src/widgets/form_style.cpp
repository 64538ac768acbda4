#include "widgets/form_style.h"

#include "widgets/colours.h"

#include <QScreen>
#include <QWidget>

namespace vorlan {
namespace {

void SetBlackOn(QWidget& widget, const QColor& colour, QPalette::ColorRole background,
                QPalette::ColorRole text) {
    QPalette colours = widget.palette();
    colours.setColor(background, colour);
    colours.setColor(text, Black);
    widget.setPalette(colours);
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

} // namespace vorlan
