/*
 * Asks for one value through a text box or a list, which share a row with one of them hidden.
 * AskNumber and AskProcess each prepare their own widget and pass it to Ask, which brings it into
 * view. The input is handed back as plain text, so converting and checking it is up to the caller.
 */
#include "environment/dialogs/value_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {

TValueFm::TValueFm(QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "Inform1Fm", {}, CentredWithoutCloseBox),
      prompt_(Named("Label1", new QLabel)), numberEdit_(Named("Edit1", new QLineEdit)),
      processList_(MakeList("ComboBox1")) {
    prompt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* fields = new QHBoxLayout;
    fields->addWidget(prompt_);
    fields->addWidget(numberEdit_, 1);
    fields->addWidget(processList_, 1);
    Arrange(fields, "okbtn", "cancelbtn");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TValueFm::AskNumber(const QString& caption, const QString& prompt) {
    // The text of the last use stays as a proposal that typing replaces.
    numberEdit_->selectAll();
    Ask(caption, prompt, numberEdit_);
}

void TValueFm::AskProcess(const QString& caption, const QString& prompt, const QStringList& processes) {
    // Refilling an open list would discard what the user has already chosen or typed.
    if (!isVisible())
        FillList(*processList_, processes);
    Ask(caption, prompt, processList_);
}

QString TValueFm::NumberText() const {
    return numberEdit_->text();
}

QString TValueFm::ProcessText() const {
    return processList_->currentText();
}

void TValueFm::Ask(const QString& caption, const QString& prompt, QWidget* input) {
    setWindowTitle(caption);
    prompt_->setText(prompt);
    numberEdit_->setVisible(input == numberEdit_);
    processList_->setVisible(input == processList_);
    Present();
    input->setFocus();
}

} // namespace vorlan
