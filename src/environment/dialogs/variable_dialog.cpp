/*
 * Asks for a process, from a list, and for a variable name, and hands both back as unchecked text.
 * Ask leaves the variable name alone, so it carries over from one use to the next.
 */
#include "environment/dialogs/variable_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {

TInVar::TInVar(QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "InVar", "Write Variable", CentredWithoutCloseBox),
      processList_(MakeList("ComboBox1")), variableEdit_(Named("Edit2", new QLineEdit)) {
    auto* fields = new QFormLayout;
    fields->addRow(Named("Label1", new QLabel("Process Number:")), processList_);
    fields->addRow(Named("Label2", new QLabel("Variable Name:")), variableEdit_);
    Arrange(fields, "OKBtn", "CancelBtn");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TInVar::Ask(const QString& caption, const QStringList& processes) {
    setWindowTitle(caption);
    // This has to be tested before Present, which shows the window: afterwards the list would
    // never be filled.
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
