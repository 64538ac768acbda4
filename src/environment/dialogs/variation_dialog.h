// The dialog that switches the variation of the processors' speeds and sets its seed.
#pragma once

#include "environment/dialogs/ok_cancel_dialog.h"
#include "simulator/parameters.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vorlan {

/// The switch changes as soon as a radio button is chosen; only the seed waits for OK.
class TVary : public OkCancelDialog {
    Q_OBJECT

public:
    TVary(SimulationParameters& parameters, QWidget* mainWindow);

    /// Shows the dialog with the switch as it stands.
    void Ask();

signals:
    /// VariationOn has been set.
    void Switched();

private:
    void ShowVariation(bool on);
    void Switch(bool on);
    void OkClick();

    SimulationParameters& parameters_;
    QRadioButton* VarOff;
    QRadioButton* VarOn;
    QLabel* seedLabel_;
    QLineEdit* seedEdit_;
};

} // namespace vorlan
