/*
 * Formats compiler tables, machine records and chart records as lines of text, without changing
 * the tables or the machine. The Field overloads turn one value into text, Fields joins several
 * with spaces, and EntryLine puts a table index in front. The dump functions walk their source in
 * order and leave showing or writing the lines to the caller. Columns have no padding, so a value
 * is found by its position under the heading, where a dump has one.
 */
#include "environment/diagnostics/dumps.h"

#include "platform/number_text.h"
#include "simulator/charts/chart_records.h"
#include "simulator/machine/frame.h"

#include <malloc.h>
#include <type_traits>

namespace vorlan {
namespace {

// The last index, not a count: words 0 to 250 give 251 lines.
constexpr int32_t LastRealWordDumped = 250;
constexpr int32_t LastSpeedDumped = 511;
// Fills the process columns of a processor that runs nothing.
constexpr int32_t NoProcess = -1;

// Lets text that is already joined pass through Fields unchanged, as one argument that may hold
// several columns.
std::string Field(const std::string& text) {
    return text;
}

std::string Field(double value) {
    return GeneralReal(value);
}

std::string Field(ObjectKind kind) {
    constexpr std::array Names = {"konstant", "variable", "type1", "prozedure", "funktion", "component"};
    // Stops the build when the number of names no longer fits the kinds up to component. It cannot
    // notice a changed order, so the names must follow the enumeration.
    static_assert(Names.size() == static_cast<size_t>(ObjectKind::component) + 1);
    return Names[static_cast<size_t>(kind)];
}

std::string Field(TypeCode type) {
    constexpr std::array Names = {"notyp", "reals", "ints", "bools",    "chars", "arrays",
                                  "chans", "recs",  "pnts", "forwards", "locks"};
    static_assert(Names.size() == static_cast<size_t>(TypeCode::locks) + 1);
    return Names[static_cast<size_t>(type)];
}

/// Booleans and the other enumerations show as their numbers.
template <typename Whole>
requires std::is_integral_v<Whole> || std::is_enum_v<Whole> std::string Field(Whole value) {
    // ObjectKind and TypeCode do not come here, because their own overloads are preferred to a
    // template. The cast gives one type for all the rest: true becomes "1".
    return std::to_string(static_cast<int64_t>(value));
}

// The fold puts a space before each value but the first: 3, false and "main" give "3 0 main", and
// a single value gets no space.
template <typename... Rest>
std::string Fields(const auto& first, const Rest&... rest) {
    return (Field(first) + ... + (' ' + Field(rest)));
}

// Index 5 with the values 2 and 7 gives "5. 2 7".
std::string EntryLine(int32_t index, const auto&... fields) {
    return Field(index) + ". " + Fields(fields...);
}

} // namespace

DumpLines DumpTab(const ProgramTables& tables) {
    DumpLines lines = {"index NAME LINK OBJ TYP REF NORMAL LEV ADR SIZE CHFLAG FORLEV"};
    for (int32_t i = 0; i <= MaxTab; ++i) {
        const IdentifierEntry& entry = tables.tab[i];
        lines.push_back(EntryLine(i, entry.NAME, entry.LINK, entry.OBJ, entry.TYP, entry.REF, entry.NORMAL,
                                  entry.LEV, entry.ADR, entry.SIZE, entry.CHFLAG, entry.FORLEV));
        // Tested after the line is added, so the first entry without a name is still shown, as the
        // last line. Without such an entry the dump runs through MaxTab.
        if (entry.NAME.empty())
            break;
    }
    return lines;
}

DumpLines DumpAtab(const ProgramTables& tables) {
    DumpLines lines = {"index INXTYP ELTYP ELCHFLAG ELREF LOW1 HIGH1 ELSIZE SIZE"};
    // Starts at 1, so entry 0 is left out, and goes up to the limit of the table whatever the
    // entries hold. The block and element dumps do the same.
    for (int32_t i = 1; i <= MaxArrays; ++i) {
        const ArrayEntry& entry = tables.atab[i];
        lines.push_back(EntryLine(i, entry.INXTYP, entry.ELTYP, entry.ELCHFLAG, entry.ELREF, entry.LOW1,
                                  entry.HIGH1, entry.ELSIZE, entry.SIZE));
    }
    return lines;
}

DumpLines DumpBtab(const ProgramTables& tables) {
    DumpLines lines = {"INDEX LAST LASTPAR PSIZE VSIZE"};
    for (int32_t i = 1; i <= MaxBlocks; ++i) {
        const BlockEntry& entry = tables.btab[i];
        lines.push_back(EntryLine(i, entry.LAST, entry.LASTPAR, entry.PSIZE, entry.VSIZE));
    }
    return lines;
}

DumpLines DumpCtab(const ProgramTables& tables) {
    DumpLines lines = {"index ELTYP ELREF ELSIZE"};
    for (int32_t i = 1; i <= MaxElementTypes; ++i) {
        const ElementEntry& entry = tables.ctab[i];
        lines.push_back(EntryLine(i, entry.ELTYP, entry.ELREF, entry.ELSIZE));
    }
    return lines;
}

DumpLines DumpProcessorTable(const Machine& machine) {
    DumpLines lines = {
        "i status virtime brktime pritme runproc.id runproc.processor numproc starttime speed"};
    for (int32_t i = 0; i < MaxProcessors; ++i) {
        const ProcessorRecord& cpu = machine.ProcessorTable[i];
        // Joins two columns into one text. A processor without a process gives "-1 -1", so that
        // the columns after it keep their places.
        const std::string holder =
            cpu.runproc ? Fields(cpu.runproc->id, cpu.runproc->processor) : Fields(NoProcess, NoProcess);
        lines.push_back(Fields(i, cpu.status, cpu.virtime, cpu.brktime, cpu.pritme, holder, cpu.numproc,
                               cpu.starttime, cpu.speed));
    }
    return lines;
}

DumpLines DumpProcessorSpeeds(const Machine& machine) {
    DumpLines lines;
    // Looks at processors 0 to 511, so the table must have at least 512 entries. Processors that
    // were not used are skipped, which is why each line carries its index.
    for (int32_t i = 0; i <= LastSpeedDumped; ++i) {
        const ProcessorRecord& cpu = machine.ProcessorTable[i];
        if (cpu.WasUsed())
            lines.push_back(Fields(i, cpu.speed, cpu.runproc ? Fields(cpu.runproc->id, cpu.starttime) : ""));
    }
    return lines;
}

DumpLines DumpProcessTimes(const Machine& machine) {
    DumpLines lines;
    for (const ProcessRecord& process : machine.ProcessRing) {
        // Terminated processes are left out here, while the dumps of numbers and states list the
        // whole ring.
        if (!process.IsTerminated())
            lines.push_back(Fields(process.id, process.pc, process.forallkids, process.forallend,
                                   process.time, process.groupbase, process.waketime, process.runtime,
                                   process.forkkids, process.joincount, process.forkend));
    }
    return lines;
}

DumpLines DumpProcessNumbers(const Machine& machine) {
    DumpLines lines;
    for (const ProcessRecord& process : machine.ProcessRing)
        lines.push_back(Field(process.id));
    return lines;
}

DumpLines DumpProcessStates(const Machine& machine) {
    DumpLines lines;
    for (const ProcessRecord& process : machine.ProcessRing)
        lines.push_back(Field(process.id) + " state=" + Field(process.state));
    return lines;
}

DumpLines DumpProcessRoutines(const ProgramTables& tables, const Machine& machine) {
    DumpLines lines;
    for (const ProcessRecord& process : machine.ProcessRing) {
        const std::string& name = RoutineName(tables, machine, InnermostFrame(process));
        // Compares addresses, not text: a routine that merely has the same name as the program is
        // not taken for it. This works because the name above is held as a reference; a copy would
        // never match.
        const bool inMainProgram = &name == &tables.ProgramName;
        const std::string place = inMainProgram ? "h1=" + Field(MainFrame) : "st=" + Field(process.state);
        lines.push_back(Fields(process.id, place, name));
    }
    return lines;
}

DumpLines DumpRealStore(const Machine& machine) {
    DumpLines lines;
    for (int32_t word = 0; word <= LastRealWordDumped; ++word)
        lines.push_back(Fields(word, machine.RealStore[word]));
    return lines;
}

DumpLines DumpSegments(const Machine& machine) {
    DumpLines lines;
    for (const SegmentNode& node : machine.Segments.Nodes()) {
        // The reference stays valid while the segments are added, since the vector does not grow
        // until the next node. Segments 100 to 199 and 400 to 449 add " 100-199 400-449" to the
        // line.
        std::string& line = lines.emplace_back(Field(node.Process()));
        for (const SegmentNode::Segment& segment : node.Segments())
            line += ' ' + Field(segment.start) + '-' + Field(segment.end);
    }
    return lines;
}

std::string DumpOverheads(const Machine& machine) {
    return "Init.Overh= " + Field(machine.InitOverhead) + " Proc.Overh= " + Field(machine.ProcOverhead);
}

DumpLines DumpChannelIdents(const ChartFiles& files) {
    DumpLines lines;
    for (const ChannelIdentRecord& record : ReadChannelIdents(files))
        lines.push_back(Fields(record.channel, record.address, record.name));
    return lines;
}

void DumpChannelFiles(const ChartFiles& files) {
    ReadChannelWrites(files);
    ReadChannelReads(files);
}

std::string DumpHeapStatus() {
    // These are the C library's figures for the heap of this program, not of the simulated
    // machine. The word struct is needed because the function of the same name hides the type.
    const struct mallinfo2 heap = mallinfo2();
    return Fields(heap.arena, heap.ordblks, heap.smblks, heap.hblks, heap.hblkhd, heap.usmblks, heap.fsmblks,
                  heap.uordblks, heap.fordblks, heap.keepcost);
}

} // namespace vorlan
