/*
 * Carries out the commands that set, clear and list line breakpoints; the list also shows traced
 * variables, the alarm and, on a multicomputer, the message parameters. The line arrives in the
 * session's CommandArg, and the breakpoints live in the slots of the debugger's BreakpointTable. A
 * request that cannot be met is thrown as a Refusal before any slot changes. AddBreakpoint calls
 * DisplayBreaks itself if the list is on screen, whereas ClearBreakpoint leaves the list alone.
 * DisplayBreaks sorts the table in place, so no reference to a slot should be relied on across it.
 */
#include "simulator/debugger/breakpoints.h"

#include "compiler/field_format.h"
#include "platform/number_text.h"
#include "simulator/debugger/reports.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vorlan {
namespace {

using Rows = std::vector<BreakListRow>;

constexpr int32_t NoBreakpointSet = -1;

// With nothing runnable the count is 0, so BreakpointAt refuses every line.
int32_t CompiledLines(const Session& session) {
    return session.runnable ? session.tables.LineCount : 0;
}

bool BreakpointExists(const DebuggerState& debugger, int32_t line) {
    return std::ranges::count(debugger.BreakpointTable, line, &Breakpoint::line) > 0;
}

// Searches from the back of the table and returns the slot itself, for the caller to fill. Throws
// if all slots are in use.
Breakpoint& LastFreeSlot(DebuggerState& debugger) {
    auto& table = debugger.BreakpointTable;
    const auto slot = std::find_if_not(table.rbegin(), table.rend(), std::mem_fn(&Breakpoint::IsUsed));
    if (slot == table.rend())
        throw Refusal(BoxKind::warning, "Too Many Breakpoints.");
    return *slot;
}

Breakpoint BreakpointAt(const Session& session, int32_t line) {
    if (line < 1 || line > CompiledLines(session))
        throw Refusal(BoxKind::error, "Out of Bounds!");
    const int32_t code = session.tables.LineStart[line];
    // A line without code starts where the next one does: starts of 40 and 40 are refused, while
    // 40 and 43 give a breakpoint at 40. The table therefore needs an entry after the last line.
    if (session.tables.LineStart[line + 1] == code)
        throw Refusal(BoxKind::warning, "Breakpoints Must Be Set at Executable Lines.");
    return {.code = code, .line = line};
}

void ListBreakpoints(const DebuggerState& debugger, OutputText& output, Rows& rows) {
    // Returns before the heading, so an empty table adds nothing to the output.
    if (std::ranges::none_of(debugger.BreakpointTable, &Breakpoint::IsUsed))
        return;
    output.OutputLine("Breakpoints at Following Lines:");
    for (const Breakpoint& breakpoint : debugger.BreakpointTable) {
        if (!breakpoint.IsUsed())
            continue;
        const std::string line = std::to_string(breakpoint.line);
        output.OutputLine(line);
        rows.push_back({"Line Breakpoint", "", "Line Number: " + line});
    }
}

void ListTraces(const Session& session, OutputText& output, Rows& rows) {
    constexpr uint8_t LocationWidth = 15;
    if (!session.debugger.HasTraces())
        return;
    output.OutputLine();
    output.OutputLine("List of Trace Variables:");
    output.OutputLine("Variable Name             Memory Location");
    for (const TracedVariable& trace : session.debugger.TraceTable) {
        if (!trace.IsUsed())
            continue;
        // The same trace is listed by its location on a multicomputer and by its address
        // otherwise.
        const int32_t location = session.tables.IsMulticomputer() ? trace.location : trace.address;
        output.OutputLine("   " + trace.name + IntToField(location, LocationWidth));
        rows.push_back(
            {"Trace Variable", trace.name,
             "Memory Location: " + std::to_string(location) + ", Process: " + std::to_string(trace.process)});
    }
}

void ListAlarm(const DebuggerState& debugger, OutputText& output, Rows& rows) {
    if (!debugger.AlarmOn)
        return;
    output.OutputLine();
    output.OutputLine("Alarm is Set at Time " + TimeText(debugger.AlarmTime));
    rows.push_back({"Time Alarm", "", "Time Units: " + GeneralReal(debugger.AlarmTime)});
}

void ListMessageParameters(const SimulationParameters& parameters, OutputText& output, Rows& rows) {
    // Puts each parameter in both places, the text output and the rows of the window, so that the
    // two agree.
    const auto list = [&](const std::string& parameter, const std::string& unit, int32_t value) {
        output.OutputLine(parameter + ": " + std::to_string(value));
        rows.push_back({parameter, "", unit + ": " + std::to_string(value)});
    };
    output.OutputLine();
    list("Packet Size", "Data Units", parameters.PacketSize);
    list("Message Initialization Time", "Time Units", parameters.MsgInitTime);
    list("Communication Link Delay", "Time Units", parameters.LinkDelay);

    const std::string congestion = parameters.Congestion ? "On" : "Off";
    output.OutputLine("Congestion is " + congestion);
    rows.push_back({"Congestion", "", congestion});
}

} // namespace

void AddBreakpoint(const CommandContext& context) {
    Session& session = context.session;
    // The argument is set to -1 in advance, so it already marks a refusal if one of the next two
    // calls throws.
    const int32_t line = std::exchange(session.command.CommandArg, NoBreakpointSet);
    // Looked up before the line is examined, so a full table is reported even when the line is bad
    // as well.
    Breakpoint& slot = LastFreeSlot(session.debugger);
    const Breakpoint breakpoint = BreakpointAt(session, line);

    // Restored before the test for a duplicate: a line that already has a breakpoint stays in
    // CommandArg, unlike one refused above.
    session.command.CommandArg = line;
    if (BreakpointExists(session.debugger, line))
        throw Refusal(BoxKind::warning, "Breakpoint at line " + std::to_string(line) + " already exists!");
    // Must come before DisplayBreaks, whose sort can move another breakpoint into this slot.
    slot = breakpoint;

    if (context.host.windows.BreakListShowing()) {
        // Makes the listing count as the last command, as if the user had asked for it.
        session.command.CommandCode = Command::cmdDisplayBreaks;
        DisplayBreaks(context);
    }
}

void ClearBreakpoint(const CommandContext& context) {
    Session& session = context.session;
    const int32_t line = session.command.CommandArg;
    if (line < 0 || line > CompiledLines(session))
        throw Refusal(BoxKind::warning, "Not Valid Line Number");
    for (Breakpoint& slot : session.debugger.BreakpointTable) {
        if (slot.line == line)
            slot = {};
    }
}

void DisplayBreaks(const CommandContext& context) {
    Session& session = context.session;
    // Sorts the session's own table, not a copy, so that breakpoints are listed by ascending line.
    std::ranges::sort(session.debugger.BreakpointTable, {}, &Breakpoint::line);

    Rows rows;
    ListBreakpoints(session.debugger, context.output, rows);
    ListTraces(session, context.output, rows);
    ListAlarm(session.debugger, context.output, rows);
    if (session.tables.IsMulticomputer())
        ListMessageParameters(session.parameters, context.output, rows);
    // Called even when there are no rows, so a list shown earlier does not keep stale entries.
    context.host.windows.ShowBreakList(rows);
}

} // namespace vorlan
