// The base of every view and dialog.
#pragma once

#include <QWidget>

class QPushButton;

namespace vorlan {

struct WindowOptions {
    bool closeBox = true; ///< Without it the title bar has no buttons, if the desktop heeds that.
    bool centred = false; ///< Opens in the middle of the screen the first time.
};

/// A modeless top-level window that stays above the main window, but not above other applications.
/// Closing only hides it, and it comes back where it was.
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
    QPushButton* defaultButton_ = nullptr;
    bool centred_;
    bool shownBefore_ = false;
};

} // namespace vorlan
