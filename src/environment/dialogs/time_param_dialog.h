// The dialog that edits one of the seven time and message parameters.
#pragma once

#include "environment/dialogs/ok_cancel_dialog.h"
#include "simulator/parameters.h"

class QLabel;
class QLineEdit;

namespace vorlan {

enum class TimeParam : uint8_t {
    linkDelay,
    packetSize,
    switchTime,
    switchLimit,
    creationTime,
    channelTime,
    msgInitTime
};

class TTimeParamFm : public OkCancelDialog {
public:
    TTimeParamFm(SimulationParameters& parameters, QWidget* mainWindow);

    /// Turns the dialog to the parameter, also while it is showing another, and offers its value.
    void SetupParam(TimeParam kind);

private:
    void OfferValue();
    void DefaultClick();
    void OkClick();

    SimulationParameters& parameters_;
    QLabel* prompt_;
    QLineEdit* valueEdit_;
    TimeParam ParamKind = TimeParam::linkDelay;
    int32_t ParamValue = 0;
};

} // namespace vorlan
