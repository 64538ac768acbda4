#include "environment/window_host.h"

#include "environment/main_window.h"
#include "environment/output_form.h"
#include "environment/view_windows.h"
#include "widgets/boxes.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace vorlan {
namespace {

constexpr std::chrono::milliseconds TimeToUncover(30);

/// Without this, the picture of a closed box would stay on the windows below it for as long as the program
/// runs.
void RedrawUncoveredWindows() {
    QEventLoop loop;
    QTimer::singleShot(TimeToUncover, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Host WindowHost::AsHost() {
    return {.form = form_,
            .boxes = *this,
            .switches = *this,
            .busy = *this,
            .watch = views_.Watches(),
            .windows = views_};
}

// The boxes of a run speak of its output, which stays in sight beside them.
void WindowHost::ShowBox(BoxKind kind, const std::string& text) {
    form_.ShowPendingLines();
    switch (kind) {
    case BoxKind::plain: ShowMessage(&window_, ToQString(text), &form_); break;
    case BoxKind::warning: ShowWarning(&window_, ToQString(text), &form_); break;
    case BoxKind::error: ShowError(&window_, ToQString(text), &form_); break;
    }
}

std::optional<std::string> WindowHost::InputBox(const std::string& caption, const std::string& prompt) {
    form_.ShowPendingLines();
    const std::optional<QString> text = AskText(&window_, ToQString(caption), ToQString(prompt), {}, &form_);
    RedrawUncoveredWindows();
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

bool WindowHost::AlarmChecked() const {
    return window_.Menu().mcAlarm->isChecked();
}

bool WindowHost::CongestionChecked() const {
    return window_.Menu().mcCongestion->isChecked();
}

bool WindowHost::ProfileChecked() const {
    return window_.Menu().mcProfileParam->isChecked();
}

void WindowHost::UncheckAlarm() {
    window_.Menu().mcAlarm->setChecked(false);
}

void WindowHost::EngineEntered() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The windows are drawn one last time. Keys and clicks must wait until the program stops.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowHost::EngineLeft() {
    Guarded(&window_, [this] {
        form_.ShowPendingLines();
        views_.RefreshWatches();
    });
    QGuiApplication::restoreOverrideCursor();
    form_.raise();
    window_.FocusEditor();
}

} // namespace vorlan
