/*
 * Connects the parameter menu items to what they change. Plain values go through one shared
 * dialog, while the items with a check mark switch something on or off, either by dispatching a
 * command or by first asking for its argument through ArgumentDialogs. For the alarm, the profile
 * and the memory access range, the check mark is also the state that decides between asking and
 * switching off.
 */
#include "environment/commands/parameter_commands.h"

#include "environment/commands/argument_dialogs.h"
#include "environment/main_menu.h"
#include "platform/error.h"
#include "simulator/dispatcher.h"

namespace vorlan {

using enum Command;

ParameterCommands::ParameterCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu,
                                     ArgumentDialogs& arguments, QWidget* mainWindow)
    : session_(session), dispatcher_(dispatcher), menu_(menu), arguments_(arguments),
      Vary(session.parameters, mainWindow), TimeParamFm(session.parameters, mainWindow) {
    menu.On(menu.mcVariation, [this] { Vary.Ask(); });
    menu.On(menu.mcAlarm, [this] { mcAlarmClick(); });
    menu.On(menu.mcDelay, [this] { EditTimeParam(TimeParam::linkDelay); });
    menu.On(menu.mcCongestion, [this] { mcCongestionClick(); });
    menu.On(menu.mcPacketSize, [this] { EditTimeParam(TimeParam::packetSize); });
    menu.On(menu.mcMsgTime, [this] { EditTimeParam(TimeParam::msgInitTime); });
    menu.On(menu.mcSwitchTime, [this] { EditTimeParam(TimeParam::switchTime); });
    menu.On(menu.mcSwitchLimit, [this] { EditTimeParam(TimeParam::switchLimit); });
    menu.On(menu.mcCreateTime, [this] { EditTimeParam(TimeParam::creationTime); });
    menu.On(menu.mcChanTime, [this] { EditTimeParam(TimeParam::channelTime); });
    menu.On(menu.mcProfileParam, [this] { mcProfileParamClick(); });
    menu.On(menu.mcMemAccessParam, [this] { mcMemAccessParamClick(); });
    QObject::connect(&Vary, &TVary::Switched, &Vary, [this] { ShowVariationMark(); });
}

void ParameterCommands::EditTimeParam(TimeParam kind) {
    // One dialog object serves all the kinds, so it must be set up for the chosen one before it is
    // shown.
    TimeParamFm.SetupParam(kind);
    TimeParamFm.Present();
}

void ParameterCommands::ShowVariationMark() {
    // The dialog can outlast its program. A switch made then counts for nothing: the next compile clears it.
    menu_.mcVariation->setChecked(session_.runnable && session_.parameters.VariationOn);
}

void ParameterCommands::mcAlarmClick() {
    // The mark still shows the old state here. A marked alarm is switched off at once; otherwise
    // the number is asked for, and this handler leaves the mark unset.
    if (menu_.mcAlarm->isChecked()) {
        menu_.mcAlarm->setChecked(false);
        dispatcher_.DispatchCommand(cmdAlarm);
    } else {
        arguments_.AskNumber(cmdAlarm, "Time Alarm", "Time Units:");
    }
}

void ParameterCommands::mcCongestionClick() {
    if (!session_.tables.IsMulticomputer())
        throw Error("Available only for multicomputer distributed memory systems");
    // Toggled after the check above, so that a refused request leaves the mark as it was.
    menu_.mcCongestion->toggle();
    dispatcher_.DispatchCommand(cmdCongestion);
}

void ParameterCommands::mcProfileParamClick() {
    // Toggled first, so the test below reads the new state: an unmarked item becomes marked and
    // asks for the time step.
    menu_.mcProfileParam->toggle();
    if (menu_.mcProfileParam->isChecked())
        arguments_.AskNumber(cmdProfile, "Performance Profile Chart", "Time Step:");
    else
        dispatcher_.DispatchCommand(cmdProfile);
}

void ParameterCommands::mcMemAccessParamClick() {
    menu_.mcMemAccessParam->toggle();
    session_.command.CommandCode = cmdMemAccess;
    // The recorder's present range is put into the command block before AskRange is called.
    session_.command.SetRange({session_.recorder.MemChartLow, session_.recorder.MemChartHigh});
    if (menu_.mcMemAccessParam->isChecked())
        arguments_.AskRange(cmdMemAccess);
    else
        session_.recorder.ForgetMemoryRange();
}

} // namespace vorlan
