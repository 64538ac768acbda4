#include "widgets/tool_window.h"

#include "widgets/form_style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace vorlan {
namespace {

/// About the height of a title bar.
constexpr int CascadeStep = 28;
/// The windows stay above the main window, so they must begin below its menus and its tool bar.
constexpr int CascadeDrop = 92;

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
    : QWidget(mainWindow, FlagsFor(options)), placement_(options.placement) {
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
    if (defaultButton_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : defaultButton_)->click();
        return;
    }
    QWidget::keyPressEvent(event);
    if (!event->isAccepted() && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
}

void ToolWindow::showEvent(QShowEvent* event) {
    // The window manager places a window anew at each showing, unless the window asks for a position.
    if (shownBefore_ && !event->spontaneous())
        windowHandle()->setGeometry(geometry());
    else if (!shownBefore_)
        TakeFirstPlace();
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

void ToolWindow::TakeFirstPlace() {
    CutToScreen(*this);
    if (placement_ == Placement::centred)
        CentreOnScreenOf(*this, *this);
    else if (placement_ == Placement::cascaded && parentWidget())
        move(PlaceInCascade(*parentWidget()));
    // Where the desktop chooses the place, it keeps the window on the screen.
    if (testAttribute(Qt::WA_Moved))
        MoveOntoScreen(*this);
}

QPoint ToolWindow::PlaceInCascade(const QWidget& mainWindow) const {
    const auto hasPlace = [](const ToolWindow* other) {
        return other->placement_ == Placement::cascaded && other->shownBefore_;
    };
    const int offset = CascadeStep * std::ranges::count_if(mainWindow.findChildren<ToolWindow*>(), hasPlace);
    const QRect room = mainWindow.screen()->availableGeometry();
    const int left = std::max(room.left(), mainWindow.geometry().left() - mainWindow.width()) + offset;
    const int top = mainWindow.geometry().top() + CascadeDrop + offset;
    return {std::max(room.left(), std::min(left, room.right() - width() - CascadeStep)),
            std::max(room.top(), std::min(top, room.bottom() - height() - CascadeStep))};
}

} // namespace vorlan
