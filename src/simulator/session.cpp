/*
 * Carries a session from a clean compile through its runs. Preparing and starting both go through
 * EndRun first, so the old machine is gone, and the debugger's traces of it are cleared, before
 * anything new is set up. Completing the files leaves the machine as it is.
 */
#include "simulator/session.h"

#include "simulator/host.h"

namespace vorlan {

void Session::PrepareInterpreter() {
    EndRun();
    // The new value is built before it is assigned, so the old seed is still there to be read.
    parameters = {.VariationSeed = parameters.VariationSeed};
    debugger = {.ProfileStep = debugger.ProfileStep};
    recorder.ForgetProgram();
    runnable = true;
}

void Session::StartRun(bool profileChecked, ChannelWatch& watch) {
    EndRun();
    debugger.BreakClock = 0;
    debugger.BreakSeqTime = 0;
    debugger.AlarmArmed = debugger.AlarmOn;
    watch.ResetWatches(tables.Topology, tables.TopologyParam);

    // The session gets its machine last, so a file error here leaves no half-started run.
    auto fresh = std::make_unique<Machine>(tables, parameters);
    recorder.CreateRunFiles();
    if (profileChecked || debugger.ProfileOn)
        recorder.CreateProfileFile(debugger.ProfileStep);
    const ProcessRecord& main = fresh->MainProcess();
    recorder.RecordAssignment(main.processor, main.id, fresh->Clock);
    recorder.RecordProcessEvent(tables, *fresh, main, ProcessEventKind::creation, fresh->Clock);
    machine = std::move(fresh);
}

void Session::EndRun() {
    debugger.StepProcess = nullptr;
    debugger.StoppedLine = 0;
    machine.reset();
}

void Session::CompleteFiles() {
    recorder.CompleteFiles();
    files.ResFile.Flush();
    files.GraphFile.Flush();
}

} // namespace vorlan
