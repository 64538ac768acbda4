/*
 * Edits the speed variation in a SimulationParameters object, which is held by reference and must
 * outlive the dialog. Choosing a radio button leads through VarOn's toggled signal to Switch,
 * which stores the flag and emits Switched, and to ShowVariation, which adapts the seed field.
 * Cancel does not bring back the earlier flag.
 */
#include "environment/dialogs/variation_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "platform/arithmetic.h"
#include "widgets/form_parts.h"
#include "widgets/guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlan {

TVary::TVary(SimulationParameters& parameters, QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "Vary", "Processor Speed Variation", CentredWithoutCloseBox),
      parameters_(parameters), VarOff(Named("VarOff", new QRadioButton("Variation Off"))),
      VarOn(Named("VarOn", new QRadioButton("Variation On"))),
      seedLabel_(Named("Label1", new QLabel("Random Seed Number for Variation:"))),
      seedEdit_(Named("Edit1", new QLineEdit)) {
    auto* fields = new QVBoxLayout;
    fields->addWidget(VarOff);
    fields->addWidget(VarOn);
    fields->addWidget(seedLabel_);
    fields->addWidget(seedEdit_);
    Arrange(fields, "OKBtn", "CancelBtn");
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The two buttons exclude each other, so VarOn's signal alone reports both choices: false
    // means that VarOff was chosen.
    connect(VarOn, &QRadioButton::toggled, this, [this](bool on) {
        Switch(on);
        ShowVariation(on);
    });
    ConnectGuarded(this, &OkCancelDialog::OkPressed, this, [this] { OkClick(); });
}

void TVary::Ask() {
    ShowVariation(parameters_.VariationOn);
    Present();
}

// When toggled leads here, the button is already checked, so setChecked emits nothing and the
// calls do not go round in a circle.
void TVary::ShowVariation(bool on) {
    (on ? VarOn : VarOff)->setChecked(true);
    seedLabel_->setEnabled(on);
    seedEdit_->setEnabled(on);
    if (on) {
        // Later, because an arrow key moves the focus to the radio button after it has chosen it.
        QTimer::singleShot(0, seedEdit_, [this] { OfferForTyping(*seedEdit_); });
    } else {
        seedEdit_->clear();
        VarOff->setFocus();
    }
}

void TVary::Switch(bool on) {
    parameters_.VariationOn = on;
    emit Switched();
}

void TVary::OkClick() {
    if (VarOn->isChecked()) {
        const int32_t seed = FieldNumber(seedEdit_->text());
        // The sum is formed in 64 bits so that the addition cannot overflow. A refused seed is not
        // stored, and the dialog stays open.
        RequireValid(Wrap(int64_t{seed} + VariationSeedOffset) >= 0);
        parameters_.VariationSeed = seed;
        // A compile may have cleared the switch since the button was chosen.
        Switch(true);
    }
    close();
}

} // namespace vorlan
