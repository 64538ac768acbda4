#include "widgets/tool_window.h"

#include "widgets/form_style.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>

namespace vorlan {
namespace {

// A dialog is kept above its parent. So is a Qt::Tool, but some desktops hide that when the focus leaves.
Qt::WindowFlags FlagsFor(WindowOptions options) {
    const Qt::WindowFlags bare = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!options.closeBox)
        return bare;
    return bare | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

} // namespace

ToolWindow::ToolWindow(QWidget* mainWindow, const char* objectName, const QString& caption,
                       WindowOptions options)
    : QWidget(mainWindow, FlagsFor(options)), centred_(options.centred) {
    setObjectName(objectName);
    setWindowTitle(caption);
}

void ToolWindow::Present() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void ToolWindow::SetDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (!defaultButton_ || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : defaultButton_)->click();
}

void ToolWindow::showEvent(QShowEvent* event) {
    // The window manager places a window anew at each showing, unless the window asks for a position.
    if (shownBefore_ && !event->spontaneous())
        windowHandle()->setGeometry(geometry());
    else if (!shownBefore_ && centred_)
        CentreOnScreenOf(*this, *this);
    shownBefore_ = true;
    QWidget::showEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!isVisible())
        return;
    hide();
    emit Closed();
}

} // namespace vorlan
