#include "environment/dialogs/value_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {

TInform1Fm::TInform1Fm(QWidget* mainWindow)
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

void TInform1Fm::AskNumber(const QString& caption, const QString& prompt) {
    numberEdit_->selectAll();
    Ask(caption, prompt, numberEdit_);
}

void TInform1Fm::AskProcess(const QString& caption, const QString& prompt, const QStringList& processes) {
    if (!isVisible())
        FillList(*processList_, processes);
    Ask(caption, prompt, processList_);
}

QString TInform1Fm::NumberText() const {
    return numberEdit_->text();
}

QString TInform1Fm::ProcessText() const {
    return processList_->currentText();
}

void TInform1Fm::Ask(const QString& caption, const QString& prompt, QWidget* input) {
    setWindowTitle(caption);
    prompt_->setText(prompt);
    numberEdit_->setVisible(input == numberEdit_);
    processList_->setVisible(input == processList_);
    Present();
    input->setFocus();
}

} // namespace vorlan
