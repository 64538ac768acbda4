/*
 * Resolves the process number and variable text of the command block to a stored value, then
 * prints it, leaves it as a watch text, or enters its address in the trace table. ChosenProcess
 * comes before the lookup, because it also refuses when there is no machine. A Refusal thrown on
 * the way ends the command. TryVariable takes the current process instead, and ClearTrace searches
 * the trace table without looking the variable up.
 */
#include "simulator/debugger/variable_commands.h"

#include "platform/number_text.h"
#include "platform/text.h"
#include "simulator/debugger/value_printer.h"
#include "simulator/debugger/variable_lookup.h"

namespace vorlan {
namespace {

constexpr size_t TraceNameLength = 20;

// The main program's variables can still be seen after it has ended.
const ProcessRecord& ChosenProcess(const Session& session) {
    const int32_t id = session.command.VarProcess;
    if (id < 0 || !session.machine)
        throw Refusal(BoxKind::error, "Invalid Process Number");
    const ProcessRecord* process = session.machine->FindProcess(id);
    if (process == nullptr || (process->IsTerminated() && process != &session.machine->MainProcess()))
        throw Refusal(BoxKind::error, "Invalid Process Number\rType Status Command to Get List of Processes");
    return *process;
}

FoundVariable ChosenVariable(const Session& session) {
    const ProcessRecord& process = ChosenProcess(session);
    return LookupVariable(session.tables, *session.machine, process, session.command.VarName);
}

// A constant's adr is no memory address: for a real it is an index into RealConstants, and for
// other simple types it is the value itself. Any other type prints nothing.
void PrintConstant(const ProgramTables& tables, OutputText& output, TypeCode type, int32_t adr) {
    if (type == TypeCode::reals)
        output.OutputLine(GeneralReal(tables.RealConstants[adr]));
    else if (IsSimpleType(type))
        output.OutputLine(ScalarText(type, adr, 0));
}

void Print(const CommandContext& context, const FoundVariable& found) {
    const Session& session = context.session;
    if (found.kind == ObjectKind::konstant)
        PrintConstant(session.tables, context.output, found.value.type, found.value.address);
    else
        PrintValue(session.tables, *session.machine, context.output, found.value);
}

TracedVariable& FreeTraceEntry(DebuggerState& debugger, int32_t address) {
    for (TracedVariable& entry : debugger.TraceTable) {
        if (!entry.IsUsed())
            return entry;
        if (entry.address == address)
            throw Refusal(BoxKind::warning, "Trace already exists");
    }
    throw Refusal(BoxKind::warning, "Too Many Trace Variables");
}

} // namespace

void WriteVariable(const CommandContext& context) {
    context.host.form.Focus();
    Print(context, ChosenVariable(context.session));
}

void WatchVariable(const CommandContext& context) {
    Session& session = context.session;
    context.host.form.Focus();
    // Cleared before the lookup, so a refusal does not leave an earlier variable's text behind.
    // For a constant it stays empty, and the value goes to the output instead.
    session.command.WatchValueText.clear();
    const FoundVariable found = ChosenVariable(session);
    if (found.kind == ObjectKind::konstant)
        Print(context, found);
    else
        session.command.WatchValueText =
            WatchValueText(session.tables, *session.machine, context.output, found.value);
}

void TryVariable(const CommandContext& context) {
    Session& session = context.session;
    const std::string request = "Enter Variable name";
    session.command.VarName = context.host.boxes.InputBox(request, request).value_or("");
    // Ends without a message when there is no machine or the current process has terminated; the
    // text asked for has been stored by then.
    if (!session.machine || session.machine->CurrentProcess->IsTerminated())
        return;
    const ProcessRecord& process = *session.machine->CurrentProcess;
    const FoundVariable found =
        LookupVariable(session.tables, *session.machine, process, session.command.VarName);
    // Written after the lookup, so a refused name leaves no process number on the pending line.
    context.output.OutputAppend(std::to_string(process.id) + " ");
    Print(context, found);
}

void TraceVariable(const CommandContext& context) {
    Session& session = context.session;
    const FoundVariable found = ChosenVariable(session);
    if (found.kind != ObjectKind::variable)
        throw Refusal(BoxKind::warning, "Can Only Trace on Variables");
    // A trace entry holds one address, so a simple element such as A[3] can be traced, but not the
    // array round it.
    if (found.value.IsArrayOrRecord())
        throw Refusal(BoxKind::warning, "Cannot Trace a Whole Array or Record");

    TracedVariable& entry = FreeTraceEntry(session.debugger, found.value.address);
    entry = {.name = Trim(UpperCase(session.command.VarName.substr(0, TraceNameLength))),
             .address = found.value.address,
             .process = session.command.VarProcess};
    if (session.tables.IsMulticomputer())
        entry.location = session.machine->Segments.ResolveAddress(entry.address, found.level, entry.process);
}

void ClearTrace(const CommandContext& context) {
    Session& session = context.session;
    const int32_t process = session.command.VarProcess;
    if (!session.machine || process < 0 || process >= session.machine->ProcessCount)
        throw Refusal(BoxKind::warning, "Not Valid Process Number");
    const std::string name = UpperCase(Trim(session.command.VarName));
    for (TracedVariable& entry : session.debugger.TraceTable) {
        // Compares the text and not the address, so A[01] does not match a trace entered as A[1].
        // Only the range of the process number is checked, so the trace of a terminated process
        // can still be cleared.
        if (entry.IsUsed() && entry.process == process && entry.name == name) {
            entry = {};
            return;
        }
    }
    throw Refusal(BoxKind::warning, "Variable Not Found");
}

} // namespace vorlan
