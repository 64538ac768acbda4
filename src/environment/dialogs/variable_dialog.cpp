#include "environment/dialogs/variable_dialog.h"

#include "environment/dialogs/input_fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {

TInVar::TInVar(QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "InVar", "Write Variable", CentredWithoutCloseBox),
      processList_(NewList("ComboBox1")), variableEdit_(NewTextBox("Edit2")) {
    auto* fields = new QFormLayout;
    fields->addRow(NewLabel("Label1", "Process Number:"), processList_);
    fields->addRow(NewLabel("Label2", "Variable Name:"), variableEdit_);
    Arrange(fields, "OKBtn", "CancelBtn");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TInVar::Ask(const QString& caption, const QStringList& processes) {
    setWindowTitle(caption);
    if (!isVisible()) {
        FillList(*processList_, processes);
        processList_->setFocus();
    }
    Present();
}

QString TInVar::ProcessText() const {
    return processList_->currentText();
}

QString TInVar::VariableText() const {
    return variableEdit_->text();
}

} // namespace vorlan
