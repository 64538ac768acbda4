/*
 * Turns the state of the stopped machine and the tables of the compiled program into text columns.
 * Each command first checks that there is a machine, or a runnable program, and does nothing
 * without one. It then clips the command's range to what exists and writes one line per item to
 * the output form. Some commands also pass their figures on: the utilization bars and the stack
 * words go to windows, the time report to a box. The session's machine and tables are read here
 * and not changed.
 */
#include "simulator/debugger/listings.h"

#include "compiler/field_format.h"
#include "platform/arithmetic.h"
#include "simulator/debugger/reports.h"
#include "simulator/machine/frame.h"

#include <algorithm>

namespace vorlan {
namespace {

// The texts are all padded to eight characters, so the processor column that StatusLine puts after
// them stays aligned. A terminated process would give an empty text, but ListStatus passes over
// such processes before it asks.
std::string_view StateText(ProcessState state) {
    switch (state) {
    case ProcessState::procReady: return "READY   ";
    case ProcessState::procRunning: return "RUNNING ";
    case ProcessState::procBlocked: return "BLOCKED ";
    case ProcessState::procDelayed: return "DELAYED ";
    case ProcessState::procSpinning: return "SPINNING";
    case ProcessState::procTerminated: break;
    }
    return {};
}

// The current process is shown at its next instruction, any other at the one that it executed last.
std::string StatusLine(const ProgramTables& tables, const Machine& machine, const ProcessRecord& process) {
    constexpr uint8_t LineWidth = 8;
    constexpr uint8_t ProcessorWidth = 6;
    const int32_t instruction = &process == machine.CurrentProcess ? process.pc : process.pc - 1;
    const std::string& routine = RoutineName(tables, machine, InnermostFrame(process));
    return "        " + std::to_string(process.id) + "        " + routine +
           IntToField(tables.LineOfCode(instruction), LineWidth) + "      " +
           std::string(StateText(process.state)) + IntToField(process.processor, ProcessorWidth);
}

// With Clock 500 and breakClock 300, virtime is set against 500 and brktime against the 200 since
// the break. When no time has passed there is nothing to divide by: the first figure is then 0 and
// the second FullPercent. Only the second figure is capped at FullPercent.
UtilizationBars UtilizationOf(const Machine& machine, int32_t number, double breakClock) {
    const ProcessorRecord& processor = machine.ProcessorTable[number];
    const double sinceBreak = machine.Clock - breakClock;
    return {.processor = number,
            .sinceStart = machine.Clock > 0 ? Percent(processor.virtime, machine.Clock) : 0,
            .sinceLastBreak =
                sinceBreak > 0 ? std::min(Percent(processor.brktime, sinceBreak), FullPercent) : FullPercent};
}

std::string UtilizationLine(const UtilizationBars& bars) {
    constexpr uint8_t ProcessorWidth = 6;
    constexpr uint8_t SinceStartWidth = 9;
    constexpr uint8_t SinceBreakWidth = 12;
    return IntToField(bars.processor, ProcessorWidth) + "    " +
           IntToField(bars.sinceStart, SinceStartWidth) + "     " +
           IntToField(bars.sinceLastBreak, SinceBreakWidth);
}

/// Lines that go into the output form one by one, and afterwards into a box together.
class TimeReport {
public:
    explicit TimeReport(OutputText& output) : output_(output) {}

    // The box takes one text for the whole report, so the lines are joined there with a carriage
    // return after each.
    void Add(const std::string& line) {
        output_.OutputLine(line);
        boxText_ += line + '\r';
    }
    void AddElapsedTime(double elapsed) { Add("  Elapsed Time: " + TimeText(elapsed)); }
    void AddSpeedup(double speedup) { Add("  Speedup: " + SpeedupText(speedup)); }
    // Adds an empty line to the box text alone; ListTime writes the matching empty line of the
    // output form itself.
    void AddGapToBox() { boxText_ += '\r'; }

    const std::string& BoxText() const { return boxText_; }

private:
    OutputText& output_;
    std::string boxText_;
};

// The instructions of a line run from LineStart[line] up to, but not including, LineStart[line +
// 1]. With starts 12 and 15 they are 12, 13 and 14. The table therefore needs an entry after the
// last line that is listed.
void ListCodeOfLine(const ProgramTables& tables, OutputText& output, int32_t line) {
    constexpr uint8_t LineWidth = 7;
    constexpr uint8_t PartWidth = 6;
    std::string margin = IntToField(line, LineWidth) + "    ";
    // Equal starts mean that the line has no code. Its number is then printed alone, and the loop
    // below does not run.
    if (tables.LineStart[line] == tables.LineStart[line + 1])
        output.OutputLine(margin);
    for (int32_t index = tables.LineStart[line]; index < tables.LineStart[line + 1]; ++index) {
        const Instruction& instruction = tables.CodeArray[index];
        output.OutputLine(margin + IntToField(static_cast<int32_t>(instruction.Op), PartWidth) +
                          IntToField(instruction.X, PartWidth) + IntToField(instruction.Y, PartWidth));
        // Blanks replace the number but keep its width, so it appears only beside the first
        // instruction and the columns stay in place.
        std::ranges::fill(margin, ' ');
    }
}

} // namespace

void ListStatus(const CommandContext& context) {
    const auto& [session, output, host] = context;
    if (!session.machine)
        return;
    host.form.Focus();
    output.OutputLine("   PROCESS #   PROCEDURE   LINE NUMBER  STATUS   PROCESSOR");
    for (const ProcessRecord& process : session.machine->ProcessRing) {
        const bool inRange = process.id >= session.command.RangeFrom && process.id <= session.command.RangeTo;
        if (inRange && !process.IsTerminated())
            output.OutputLine(StatusLine(session.tables, *session.machine, process));
    }
    output.OutputLine();
}

void ListUtilization(const CommandContext& context) {
    const auto& [session, output, host] = context;
    if (!session.machine)
        return;
    host.form.Focus();
    output.OutputLine("                  PERCENT UTILIZATION");
    output.OutputLine("PROCESSOR    SINCE START    SINCE LAST BREAK");

    const int32_t last = std::min(session.command.RangeTo, MaxProcessors - 1);
    // An upper end at the last processor or beyond counts as no choice, whatever RangeFrom is, and
    // only processors that were used are listed. A lower upper end lists the unused ones in the
    // range as well.
    const bool rangeChosen = last < MaxProcessors - 1;
    std::vector<UtilizationBars> bars;
    // The number indexes ProcessorTable, so a negative start is raised to 0, as the end was
    // limited above.
    for (int32_t number = std::max(session.command.RangeFrom, 0); number <= last; ++number) {
        if (rangeChosen || session.machine->ProcessorTable[number].WasUsed())
            bars.push_back(UtilizationOf(*session.machine, number, session.debugger.BreakClock));
    }
    for (const UtilizationBars& bar : bars)
        output.OutputLine(UtilizationLine(bar));
    host.windows.ShowPercentUtilization(bars);
    output.OutputLine();
}

// Builds the report in two parts, since the start and since the last continue or step. With Clock
// 300 and SeqTime 900 the first speedup is 3. If BreakClock is 200 and BreakSeqTime 700, the
// second is 200 / 100, or 2.
void ListTime(const CommandContext& context) {
    const auto& [session, output, host] = context;
    if (!session.machine)
        return;
    const Machine& machine = *session.machine;
    TimeReport report(output);
    report.Add("Since Start of Program:");
    report.AddElapsedTime(machine.Clock);
    report.Add("  Number of Processors Used: " + std::to_string(machine.ProcessorsUsed));
    // A speedup divides by the elapsed time, so it is left out while the clock is still at 0.
    if (machine.Clock > 0) {
        report.AddSpeedup(machine.SeqTime / machine.Clock);
        output.OutputLine();
    }
    // BreakClock is 0 until a continue or step has stored a later clock, and the second part is
    // left out until then.
    if (session.debugger.BreakClock != 0) {
        const double elapsed = machine.Clock - session.debugger.BreakClock;
        report.AddGapToBox();
        report.Add("Since Last Breakpoint:");
        report.AddElapsedTime(elapsed);
        if (elapsed > 0)
            report.AddSpeedup((machine.SeqTime - session.debugger.BreakSeqTime) / elapsed);
    }
    output.OutputLine();
    host.boxes.ShowBox(BoxKind::plain, report.BoxText());
}

void ListCode(const CommandContext& context) {
    const auto& [session, output, host] = context;
    if (!session.runnable)
        return;
    output.OutputLine("LINE NUMBER  OPCODE    X    Y  ");
    const int32_t last = std::min(session.command.RangeTo, session.tables.LineCount);
    // Lines count from 1. A range that starts after the last line leaves the loop without a pass,
    // so only the heading and the closing empty line appear.
    for (int32_t line = std::max(session.command.RangeFrom, 1); line <= last; ++line)
        ListCodeOfLine(session.tables, output, line);
    output.OutputLine();
}

void ListSource(const CommandContext& context) {
    constexpr uint8_t LineWidth = 4;
    const auto& [session, output, host] = context;
    if (!session.runnable)
        return;
    host.form.Focus();
    // The start is limited too, unlike in ListCode: in a program of 40 lines the range 50 to 60
    // becomes 40 to 40 and shows the last line.
    const int32_t first = std::min(session.command.RangeFrom, session.tables.LineCount);
    const int32_t last = std::min(session.command.RangeTo, session.tables.LineCount);
    InputFile srcFile(session.files.InTempDir(SrcFileName));
    // The file is read in sequence, so the lines before the range must be read and dropped to
    // reach it.
    for (int32_t line = 1; line <= last; ++line) {
        const std::string text = srcFile.ReadLine();
        if (line >= first)
            output.OutputLine(IntToField(line, LineWidth) + " " + text);
    }
}

void DumpStack(const CommandContext& context) {
    constexpr int32_t LastDumpedWord = 500;
    const auto& [session, output, host] = context;
    if (!session.machine)
        return;
    output.OutputLine("STACK ADDRESS   VALUE");
    std::vector<std::string> lines;
    // The bound is included, so addresses 0 to 500 give 501 lines. They go to the window; the
    // output form gets only the heading and an empty line.
    for (int32_t address = 0; address <= LastDumpedWord; ++address)
        lines.push_back(std::to_string(address) + "  " + std::to_string(session.machine->Stack[address]));
    host.windows.ShowStackDump(lines);
    output.OutputLine();
}

} // namespace vorlan
