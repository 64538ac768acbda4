#include "environment/commands/argument_dialogs.h"

#include "environment/dialogs/input_fields.h"
#include "environment/dialogs/list_fillers.h"
#include "environment/main_menu.h"
#include "platform/error.h"
#include "simulator/dispatcher.h"
#include "views/live_processes.h"
#include "widgets/guard.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vorlan {
namespace {

using enum Command;

constexpr int32_t MinProfileStep = 10;
constexpr int64_t MaxMemorySpan = 1000;

bool MayDispatchFromDialog(const CommandBlock& command) {
    switch (command.CommandCode) {
    // These are only one half of Program Reset, and of the click that marks a line in the editor. The
    // last is left behind by a run that wrote on a channel: it records a watch, and is no command of the
    // user's.
    case cmdTerminate:
    case cmdAddBreak:
    case cmdClearBreak:
    case cmdWatchValue: return false;
    // The OK of another dialog can come before the profile has been given its step.
    case cmdProfile: return command.CommandArg >= MinProfileStep;
    default: return true;
    }
}

} // namespace

ArgumentDialogs::ArgumentDialogs(Session& session, Dispatcher& dispatcher, MainMenu& menu,
                                 QWidget* mainWindow)
    : session_(session), command_(session.command), dispatcher_(dispatcher), menu_(menu),
      mainWindow_(mainWindow), valueDialog_(mainWindow), variableDialog_(mainWindow),
      rangeDialog_(mainWindow) {
    ConnectGuarded(&valueDialog_, &OkCancelDialog::OkPressed, &valueDialog_, [this] { ValueOkClick(); });
    ConnectGuarded(&valueDialog_, &OkCancelDialog::Cancelled, &valueDialog_, [this] { SettleProfileMark(); });
    ConnectGuarded(&variableDialog_, &OkCancelDialog::OkPressed, &variableDialog_,
                   [this] { VariableOkClick(); });
    ConnectGuarded(&rangeDialog_, &OkCancelDialog::OkPressed, &rangeDialog_, [this] { RangeOkClick(); });
    ConnectGuarded(&rangeDialog_, &OkCancelDialog::Cancelled, &rangeDialog_, [this] { RangeCancelClick(); });
}

void ArgumentDialogs::AskNumber(Command code, const QString& caption, const QString& prompt) {
    command_.CommandCode = code;
    if (code != cmdProfile)
        SettleProfileMark();
    valueDialog_.AskNumber(caption, prompt);
}

void ArgumentDialogs::AskStepProcess() {
    command_.CommandCode = cmdStepProcess;
    SettleProfileMark();
    valueDialog_.AskProcess("Step Process", "Process Number:", FillLiveProcesses(session_.machine.get()));
}

void ArgumentDialogs::AskVariable(Command code, const QString& caption) {
    command_.CommandCode = code;
    variableDialog_.Ask(caption, FillLiveProcesses(session_.machine.get()));
}

void ArgumentDialogs::AskRange(Command code) {
    command_.CommandCode = code;
    if (code != cmdMemAccess)
        SettleMemoryMark();
    SetupRange();
}

void ArgumentDialogs::SetupRange() {
    const Machine* machine = session_.machine.get();
    switch (command_.CommandCode) {
    case cmdStatus:
        rangeDialog_.AskFromLists("Process Status", "Process Range", FillLiveProcesses(machine));
        break;
    case cmdUtilization:
        rangeDialog_.AskFromLists("Processor Utilization", "Processor Range", FillUsedProcessors(machine));
        break;
    case cmdOverallUtilization:
        rangeDialog_.AskFromLists("Processor Overall Utilization", "Processor Range",
                                  FillProcessorsFromFile(session_.charts));
        break;
    case cmdChannelChart:
        rangeDialog_.AskFromLists("Channel Communication Chart", "Channel Range",
                                  FillChannelNames(session_.charts), TRangeFm::ListWidth::names);
        break;
    case cmdMemAccess:
        rangeDialog_.AskTyped("Memory Access Pattern Chart", "Memory Location Range",
                              {command_.RangeFrom, command_.RangeTo});
        break;
    default: break;
    }
}

void ArgumentDialogs::ValueOkClick() {
    const Command code = command_.CommandCode;
    command_.CommandArg =
        FieldNumber(code == cmdStepProcess ? valueDialog_.ProcessText() : valueDialog_.NumberText());
    if (code == cmdProfile && command_.CommandArg < MinProfileStep)
        throw Error("Minimum Time Step is " + std::to_string(MinProfileStep));

    valueDialog_.close();
    if (code == cmdAlarm)
        menu_.mcAlarm->setChecked(true);
    const auto settle = qScopeGuard([this] { SettleProfileMark(); });
    DispatchCodeInForce();
}

void ArgumentDialogs::VariableOkClick() {
    RequireFilled({variableDialog_.ProcessText(), variableDialog_.VariableText()});
    command_.VarProcess = FieldNumber(variableDialog_.ProcessText());
    command_.VarName = variableDialog_.VariableText().toStdString();
    variableDialog_.close();
    DispatchCodeInForce();
}

void ArgumentDialogs::RangeOkClick() {
    if (command_.CommandCode == cmdMemAccess) {
        AcceptMemoryRange();
        return;
    }
    command_.SetRange(ShownRange());
    rangeDialog_.close();
    SettleMemoryMark();
    DispatchCodeInForce();
}

void ArgumentDialogs::RangeCancelClick() {
    SettleMemoryMark();
    emit RangeCancelled(command_.CommandCode);
}

void ArgumentDialogs::AcceptMemoryRange() {
    // The command that draws the chart has the same code. A new range empties the file of accesses, so it is
    // taken only when the Parameters item has asked for one.
    if (rangeDialog_.ShowsLists() || !menu_.mcMemAccessParam->isChecked()) {
        rangeDialog_.close();
        return;
    }
    const Range range = rangeDialog_.ShownNumbers();
    command_.SetRange(range);
    if (std::abs(int64_t{range.to} - range.from) > MaxMemorySpan)
        throw Error("Maximum of 1.000 Memory Locations displayed simultaenously in Chart");

    rangeDialog_.close();
    const auto settle = qScopeGuard([this] { SettleMemoryMark(); });
    session_.recorder.AcceptMemoryRange({range.from, range.to});
}

Range ArgumentDialogs::ShownRange() const {
    switch (command_.CommandCode) {
    case cmdChannelChart:
        if (rangeDialog_.ShowsLists())
            return rangeDialog_.ListedPositions();
        break;
    case cmdUtilization:
    case cmdOverallUtilization: {
        const Range range = rangeDialog_.ShownNumbers();
        return {std::max(range.from, 0), std::min(range.to, MaxProcessors - 1)};
    }
    default: break;
    }
    return rangeDialog_.ShownNumbers();
}

// The command may give the output form the keyboard, as it shows its report there. The dialog was asked for
// from the main window, and that is where the user goes on, with its menu keys, once the dialog is closed.
void ArgumentDialogs::DispatchCodeInForce() {
    const auto backToMainWindow = qScopeGuard([this] { mainWindow_->activateWindow(); });
    // Run can fail to start, or start after it has failed, and only its menu item makes the menus follow.
    if (command_.CommandCode == cmdRun)
        menu_.mcRun->trigger();
    else if (MayDispatchFromDialog(command_))
        dispatcher_.DispatchCommand();
}

// The profile and memory items get their marks before their dialogs are answered. Whenever such a dialog is
// closed or taken over by another command, the mark is made to show what has really been switched on.

void ArgumentDialogs::SettleProfileMark() {
    menu_.mcProfileParam->setChecked(session_.runnable && session_.debugger.ProfileOn);
}

void ArgumentDialogs::SettleMemoryMark() {
    menu_.mcMemAccessParam->setChecked(session_.runnable && session_.recorder.RecordsMemory());
}

} // namespace vorlan
