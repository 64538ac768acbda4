/*
 * Copies the settings of the host's switches and the command's argument into the session, refusing
 * negative times and delays.
 */
#include "simulator/debugger/switches.h"

namespace vorlan {

void SwitchAlarm(const CommandContext& context) {
    const Session& session = context.session;
    DebuggerState& debugger = context.session.debugger;
    debugger.AlarmOn = context.host.switches.AlarmChecked();
    if (!debugger.AlarmOn)
        return;
    debugger.AlarmTime = session.command.CommandArg;
    // Both the state and the visible switch are turned off before the refusal, so that they agree
    // afterwards.
    if (debugger.AlarmTime < 0) {
        debugger.AlarmOn = false;
        context.host.switches.UncheckAlarm();
        throw Refusal(BoxKind::warning, "Not a Valid Alarm Time");
    }
    // Only a time still ahead arms the alarm: at Clock 300, 400 does and 200 does not. Without a
    // machine the clock counts as 0.
    debugger.AlarmArmed = debugger.AlarmTime > (session.machine ? session.machine->Clock : 0);
}

void SwitchCongestion(const CommandContext& context) {
    context.session.parameters.Congestion = context.host.switches.CongestionChecked();
}

void SwitchProfile(const CommandContext& context) {
    Session& session = context.session;
    const int32_t step = session.command.CommandArg;
    // A step of 0 or less turns profiling off, and ProfileStep then keeps its earlier value.
    session.debugger.ProfileOn = context.host.switches.ProfileChecked() && step > 0;
    if (!session.debugger.ProfileOn)
        return;
    session.debugger.ProfileStep = step;
    // The samples of a run that can go on must not join those of another run, or of another step.
    if (session.IsAtBreak()) {
        session.recorder.CreateProfileFile(step);
        session.recorder.CompleteFiles();
    }
}

void SetLinkDelay(const CommandContext& context) {
    const int32_t delay = context.session.command.CommandArg;
    if (delay < 0)
        throw Refusal(BoxKind::error, "Invalid Communication Delay");
    context.session.parameters.LinkDelay = delay;
}

} // namespace vorlan
