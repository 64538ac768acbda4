// Settings of layout, colour, font and place that several forms share.
#pragma once

class QColor;
class QWidget;

namespace vorlan {

/// Gives the widget a layout without margins, whose items touch each other.
template <typename Layout>
Layout* MakeFlushLayout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

// Black text on a fixed colour, whatever the desktop's theme: of an editor or grid, and of a panel and its
// labels.
void SetPaperColour(QWidget& widget, const QColor& paper);
void SetPanelColour(QWidget& widget, const QColor& panel);

/// Keeps the family of the widget's font.
void SetFontPixels(QWidget& widget, int pixelSize);

/// Moves the window to the middle of the screen that `reference` is on.
void CentreOnScreenOf(const QWidget& reference, QWidget& window);

} // namespace vorlan
