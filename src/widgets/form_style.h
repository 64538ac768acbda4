// Settings of layout, colour, font and place that several forms share.
#pragma once

#include <QMargins>
#include <QSize>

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

/// What the desktop's frame adds around the window. Until the window has been framed, the frame of the window
/// above it stands in, or failing that a frame larger than most desktops give.
QMargins FrameOf(const QWidget& window);
/// The available room of the window's screen, less the frame.
QSize RoomOnScreen(const QWidget& window);
/// Cuts the window's size to the available room of its screen, less the frame. Where the screen cannot hold
/// even the least size of the window's layout, the layout goes first into a scroll area, so that every part
/// of the window stays within reach.
void CutToScreen(QWidget& window);
/// Moves the window as little as it takes to bring it, frame and all, into the available room of its screen.
/// One larger than the room keeps its title bar on the screen.
void MoveOntoScreen(QWidget& window);

} // namespace vorlan
