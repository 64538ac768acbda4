// The dialog that asks for one number: a line count, a process, an alarm time or a profile step.
#pragma once

#include "environment/dialogs/ok_cancel_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vorlan {

class TValueFm : public OkCancelDialog {
public:
    explicit TValueFm(QWidget* mainWindow);

    /// Shows the text box, which keeps its text from one use to the next.
    void AskNumber(const QString& caption, const QString& prompt);
    /// Shows the list in its place. A dialog that is showing already keeps the items that it has.
    void AskProcess(const QString& caption, const QString& prompt, const QStringList& processes);

    QString NumberText() const;
    QString ProcessText() const;

private:
    void Ask(const QString& caption, const QString& prompt, QWidget* input);

    QLabel* prompt_;
    QLineEdit* numberEdit_;
    QComboBox* processList_;
};

} // namespace vorlan
