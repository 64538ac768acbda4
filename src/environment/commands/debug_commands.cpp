/*
 * Binds the debugging menu items to commands. Those that need no argument are dispatched at once;
 * the others open a dialog in ArgumentDialogs, which dispatches when it is answered. The status
 * item first checks that a run is alive.
 */
#include "environment/commands/debug_commands.h"

#include "environment/commands/argument_dialogs.h"
#include "environment/main_menu.h"
#include "simulator/dispatcher.h"
#include "widgets/boxes.h"

namespace vorlan {

using enum Command;

// The handlers keep references to the dispatcher and the dialogs, which must outlive the menu
// connections.
DebugCommands::DebugCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu,
                             ArgumentDialogs& arguments, QWidget* mainWindow)
    : session_(session), arguments_(arguments), mainWindow_(mainWindow) {
    menu.On(menu.mcDisplay, [&] { dispatcher.DispatchCommand(cmdDisplayBreaks); });
    menu.On(menu.mcTraceVar, [&] { arguments.AskVariable(cmdTraceVar, "Trace Variable"); });
    menu.On(menu.mcClearTrace, [&] { arguments.AskVariable(cmdClearTrace, "Clear Trace"); });
    menu.On(menu.mcWriteVar, [&] { arguments.AskVariable(cmdWriteVar, "Write Variable"); });
    menu.On(menu.mcStep, [&] { arguments.AskNumber(cmdStep, "Step", "Line Count:"); });
    menu.On(menu.mcStepProc, [&] { arguments.AskStepProcess(); });
    menu.On(menu.mcContinue, [&] { dispatcher.DispatchCommand(cmdContinue); });
    menu.On(menu.mcTime, [&] { dispatcher.DispatchCommand(cmdTime); });
    menu.On(menu.mcStatus, [this] { mcStatusClick(); });
}

void DebugCommands::mcStatusClick() {
    // Stored before the check, so cmdStatus is the code in force even when the warning is all that
    // appears.
    session_.command.CommandCode = cmdStatus;
    if (session_.HasLiveRun())
        arguments_.AskRange(cmdStatus);
    else
        ShowWarning(mainWindow_, "No status because program is terminated!");
}

} // namespace vorlan
