/*
 * Sets up a machine ready to run the main program, and looks up its processes and channels. The
 * constructor writes the main frame's header, draws processor speeds if variation is on, and then
 * enters the main process in the ring and on its processor. The frame and the process must agree
 * on the frame's size, which both take from MainFrameSize.
 */
#include "simulator/machine/machine.h"

#include "simulator/machine/frame.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

int32_t MainFrameSize(const ProgramTables& tables) {
    return tables.btab[MainBlock].VSIZE + ExpressionStackSize;
}

/// A linear congruential generator in doubles, so that a seed gives the same speeds everywhere.
double NextSpeedRandom(double& state) {
    constexpr double Multiplier = 1615;
    constexpr double Modulus = 100001;
    state *= Multiplier;
    // Keeps the remainder: a state of 100 becomes 161500, then 61499, and gives 0.61499. For whole
    // states in range the products are far below 2^53, so the arithmetic on them is exact.
    state -= std::trunc(state / Modulus) * Modulus;
    return state / Modulus;
}

void DrawSpeeds(Machine& machine, int32_t seed) {
    constexpr double LowestSpeed = 0.001;
    double state = static_cast<double>(seed) + VariationSeedOffset;
    // The addition keeps a draw of 0 from giving a processor that spends no time on its work.
    // Speeds follow table order, so a processor's speed depends on its position.
    for (ProcessorRecord& processor : machine.ProcessorTable)
        processor.speed = NextSpeedRandom(state) + LowestSpeed;
}

void BuildMainFrame(Machine& machine, const ProgramTables& tables) {
    machine.Stack[MainFrame + FrameDynamicLink] = NoFrame;
    machine.Stack[MainFrame + FrameRoutine] = MainProgramEntry;
    machine.Stack[MainFrame + FrameShareCount] = 1;
    machine.Stack[MainFrame + FrameBlockSize] = MainFrameSize(tables);
}

void StartMainProcess(Machine& machine, const ProgramTables& tables) {
    ProcessRecord& main = machine.ProcessRing.emplace_back();
    main.display.fill(NoFrame);
    main.display[1] = MainFrame;
    // The expression stack starts empty, just above the variables: with a VSIZE of 50, t is 49.
    main.t = tables.btab[MainBlock].VSIZE - 1;
    main.limit = MainFrameSize(tables) - 2;
    main.pc = tables.tab[MainProgramEntry].ADR;
    machine.SetState(main, ProcessState::procRunning);
    machine.Segments.FindOrAdd(main.id).MarkStart(main.t);
    // Set only now, when the ring has its first process to point to.
    machine.RingScan = machine.ProcessRing.begin();
    machine.CurrentProcess = &main;

    ProcessorRecord& processor = machine.ProcessorTable[main.processor];
    processor.status = ProcessorStatus::cpuBusy;
    processor.runproc = &main;
    processor.numproc = 1;
}

} // namespace

Machine::Machine(const ProgramTables& tables, const SimulationParameters& parameters)
    : FreeBlocks(MainFrameSize(tables)) {
    BuildMainFrame(*this, tables);
    if (parameters.VariationOn)
        DrawSpeeds(*this, parameters.VariationSeed);
    StartMainProcess(*this, tables);
}

// Searches the ring from its start; an id that is not in it gives null.
const ProcessRecord* Machine::FindProcess(int32_t id) const {
    const auto found = std::ranges::find(ProcessRing, id, &ProcessRecord::id);
    return found == ProcessRing.end() ? nullptr : &*found;
}

const ChannelEntry* Machine::FindChannel(int32_t number) const {
    // Channel 1 is entry 0; 0, negative numbers and numbers past the table give null.
    return number >= 1 && number <= std::ssize(ChannelTable) ? &ChannelTable[number - 1] : nullptr;
}

} // namespace vorlan
