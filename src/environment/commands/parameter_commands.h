// The Parameters menu: how the simulated machine behaves, and what is recorded, until the next clean compile.
#pragma once

#include "environment/dialogs/time_param_dialog.h"
#include "environment/dialogs/variation_dialog.h"

namespace vorlan {

class ArgumentDialogs;
class Dispatcher;
class MainMenu;
struct Session;

class ParameterCommands {
public:
    ParameterCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu, ArgumentDialogs& arguments,
                      QWidget* mainWindow);

private:
    void EditTimeParam(TimeParam kind);
    void ShowVariationMark();
    void mcAlarmClick();
    void mcCongestionClick();
    void mcProfileParamClick();
    void mcMemAccessParamClick();

    Session& session_;
    Dispatcher& dispatcher_;
    MainMenu& menu_;
    ArgumentDialogs& arguments_;
    TVary Vary;
    TTimeParamFm TimeParamFm;
};

} // namespace vorlan
