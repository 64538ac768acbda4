#include "environment/output_form.h"

#include "environment/fonts.h"
#include "widgets/form_style.h"
#include "widgets/text_conversion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace vorlan {
namespace {

constexpr QSize InitialSize(489, 245);
constexpr int FontPixels = 15;
constexpr std::chrono::milliseconds LongestWaitForScreen(500);

/// Beside the foot of the main window, as far as the screen allows, so that the source stays in view.
QPoint PlaceBeside(const QWidget& mainWindow, const QSize& size) {
    const QRect frame = mainWindow.frameGeometry();
    const QSize border = frame.size() - mainWindow.size();
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QPoint corner(std::min(frame.right() + size.width() + border.width(), screen.right()),
                        std::min(frame.bottom(), screen.bottom()));
    QRect place({}, size + border);
    place.moveBottomRight(corner);
    return place.topLeft();
}

} // namespace

TResult::TResult(QWidget* mainWindow)
    : ToolWindow(mainWindow, "Result", "Execution and Ouput Form"), text_(new QPlainTextEdit) {
    setStatusTip("Execution and Result Form");
    // A run ends with the keyboard in the editor, and the desktop must not hand it back to this form.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(InitialSize);

    text_->setObjectName("RichEdit1");
    text_->setFont(CourierNew(FontPixels));
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setUndoRedoEnabled(false);

    auto* layout = MakeFlushLayout<QVBoxLayout>(this);
    layout->addWidget(text_);
}

void TResult::AddLine(const std::string& line) {
    if (pendingLines_.isEmpty())
        QMetaObject::invokeMethod(this, &TResult::ShowPendingLines, Qt::QueuedConnection);
    pendingLines_ += ToQString(line);
    pendingLines_ += u'\n';
}

// A window that is not on the screen yet would be activated later, when the focus has moved on.
void TResult::Focus() {
    if (isVisible() && windowHandle()->isExposed())
        activateWindow();
}

void TResult::ShowPendingLines() {
    if (pendingLines_.isEmpty())
        return;
    QTextCursor end(text_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(std::exchange(pendingLines_, {}));
    text_->setTextCursor(end);
}

void TResult::ShowAtOnce() {
    if (isVisible())
        return;
    show();
    // A window manager may keep the form off the screen, hence the limit.
    const QDeadlineTimer deadline(LongestWaitForScreen);
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

QString TResult::Text() {
    ShowPendingLines();
    return WithNewlines(text_->document()->toRawText());
}

void TResult::SetText(const QString& text) {
    pendingLines_.clear();
    text_->setPlainText(text);
}

QFont TResult::TextFont() const {
    return text_->font();
}

// Hints go to the main window's status bar.
bool TResult::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip)
        return QCoreApplication::sendEvent(parentWidget(), event);
    return ToolWindow::event(event);
}

void TResult::showEvent(QShowEvent* event) {
    if (!testAttribute(Qt::WA_Moved))
        move(PlaceBeside(*parentWidget(), size()));
    ToolWindow::showEvent(event);
}

} // namespace vorlan
