// The base of every view and dialog.
#pragma once

#include <QWidget>

class QPushButton;

namespace vorlan {

/// Where a window opens the first time.
enum class Placement {
    byDesktop, ///< Usually over the middle of the main window.
    centred,   ///< In the middle of the screen.
    cascaded,  ///< Beside the main window, a step on from the last such window, so that none hides another.
};

struct WindowOptions {
    bool closeBox = true; ///< Without it the title bar has no buttons, if the desktop heeds that.
    Placement placement = Placement::byDesktop;
};

/// A modeless top-level window that stays above the main window, but not above other applications.
/// Closing only hides it, and it comes back where it was. A key that it does not use goes on to the main
/// window, so that the main window's keys work from here too.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(QWidget* mainWindow, const char* objectName, const QString& caption,
               WindowOptions options = {});

    /// Shows the window, brings it to the front and gives it the keyboard.
    void Present();

signals:
    /// The window was showing and has been closed, by the user or by close(). hide() does not emit it.
    void Closed();

protected:
    /// Enter then presses this button, unless another button has the focus.
    void SetDefaultButton(QPushButton* button);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TakeFirstPlace();
    QPoint PlaceInCascade(const QWidget& mainWindow) const;

    QPushButton* defaultButton_ = nullptr;
    Placement placement_;
    bool shownBefore_ = false;
};

} // namespace vorlan
