// The output form: the running program's output and the debugger's reports, or a textual result.
#pragma once

#include "compiler/user_interface.h"
#include "widgets/tool_window.h"

class QPlainTextEdit;

namespace vorlan {

class TResult : public ToolWindow, public OutputForm {
    Q_OBJECT

public:
    explicit TResult(QWidget* mainWindow);

    /// Lines are collected, and shown in one go when control returns to the user or by ShowPendingLines.
    void AddLine(const std::string& line) override;
    void Focus() override;
    void ShowPendingLines();

    /// Shows the form and waits until it is drawn, since nothing is drawn while a program runs.
    void ShowAtOnce();

    QString Text();
    /// Puts the caret at the start.
    void SetText(const QString& text);
    void Clear() { SetText({}); }
    QFont TextFont() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* text_;
    QString pendingLines_;
};

} // namespace vorlan
