// The dialog that asks for a process and one of its variables.
#pragma once

#include "environment/dialogs/ok_cancel_dialog.h"

class QComboBox;
class QLineEdit;

namespace vorlan {

class TInVar : public OkCancelDialog {
public:
    explicit TInVar(QWidget* mainWindow);

    /// A dialog that is showing already changes its caption only.
    void Ask(const QString& caption, const QStringList& processes);

    QString ProcessText() const;
    QString VariableText() const;

private:
    QComboBox* processList_;
    QLineEdit* variableEdit_;
};

} // namespace vorlan
