/*
 * Changes the states of processes, prices messages from the current processor, and checks the
 * addresses that instructions touch. A nonlocal reference only sets ProgramStatus, so the
 * instruction goes on to its end.
 */
#include "simulator/engine/execution.h"

#include "simulator/debugger/reports.h"
#include "simulator/engine/message_cost.h"

namespace vorlan {

int32_t Execution::MessageTimeTo(int32_t destination, int32_t n) {
    return MessageTime(tables, parameters, machine, Process().processor, destination, n);
}

void Execution::Wait(ProcessState state) {
    machine.SetState(Process(), state);
    Processor().runproc = nullptr;
}

void Execution::WakeAt(ProcessRecord& process, double time) {
    // For a process at time 10, a time of 15 delays it, while 10 or less makes it ready.
    if (time > process.time)
        DelayUntil(process, time);
    else
        machine.SetState(process, ProcessState::procReady);
}

void Execution::DelayUntil(ProcessRecord& process, double time) {
    process.waketime = time;
    machine.SetState(process, ProcessState::procDelayed);
}

void Execution::CheckLocalReference(int32_t address) {
    if (tables.IsMulticomputer() && !MayTouch(Process(), machine.OwnerTags[address]))
        machine.ProgramStatus = Status::stNonlocalRef;
}

void Execution::CheckTarget(int32_t address, int32_t n, bool throughVarParameter) {
    if (!throughVarParameter)
        CheckLocalReference(address);
    else if (WritesReserveLinks())
        MessageTimeTo(machine.OwnerTags[address], n); // the writer does not wait, but others may
}

void Execution::Trace(int32_t address) {
    if (tracing_)
        CheckTraceHit(session, output, address);
}

void Execution::Check(int32_t address) {
    CheckLocalReference(address);
    Trace(address);
}

} // namespace vorlan
