/*
 * Finds out which frames, routines and blocks a process is in, from its display and the frame
 * headers in memory. RoutineOfFrame is the checked way from a frame to its tab entry; BlockAtLevel
 * and RoutineName rely on it, so a damaged header yields nothing or a fallback name instead of a
 * wild index. OwnCopyOf resolves addresses separately, through the process's copied words.
 */
#include "simulator/machine/frame.h"

#include "platform/arithmetic.h"

namespace vorlan {

int32_t InnermostLevel(const ProcessRecord& process) {
    // The scan comes from the top, so display entries above the current level must hold NoFrame.
    // Level 1 is the answer when nothing higher is set.
    int32_t level = MaxLevel;
    while (level > 1 && process.display[level] == NoFrame)
        --level;
    return level;
}

int32_t InnermostFrame(const ProcessRecord& process) {
    return process.display[InnermostLevel(process)];
}

std::optional<int32_t> RoutineOfFrame(const ProgramTables& tables, const Machine& machine, int32_t frame) {
    if (frame == MainFrame)
        return MainProgramEntry;
    // The order matters: the address is checked before the header is read, and the routine number
    // before it indexes tab.
    if (!InMemory(frame, FrameHeaderSize))
        return std::nullopt;
    const int32_t routine = machine.Stack[frame + FrameRoutine];
    if (routine <= MainProgramEntry || routine > tables.TabCount)
        return std::nullopt;
    const ObjectKind kind = tables.tab[routine].OBJ;
    if (kind != ObjectKind::prozedure && kind != ObjectKind::funktion)
        return std::nullopt;
    return routine;
}

std::optional<int32_t> BlockAtLevel(const ProgramTables& tables, const Machine& machine,
                                    const ProcessRecord& process, int32_t level) {
    if (level == 1)
        return MainBlock;
    const std::optional<int32_t> routine = RoutineOfFrame(tables, machine, process.display[level]);
    return routine ? std::optional(tables.tab[*routine].REF) : std::nullopt;
}

const std::string& RoutineName(const ProgramTables& tables, const Machine& machine, int32_t frame) {
    // VAR-blocks cannot nest deeper than the levels; a longer chain is a spoilt one.
    for (int32_t depth = 0; depth < MaxLevel && frame != MainFrame; ++depth) {
        const std::optional<int32_t> routine = RoutineOfFrame(tables, machine, frame);
        if (!routine)
            break;
        if (!tables.tab[*routine].IsVarBlock())
            return tables.tab[*routine].NAME;
        // RoutineOfFrame has just accepted this frame, so its header can be read.
        frame = machine.Stack[frame + FrameDynamicLink];
    }
    return tables.ProgramName;
}

int32_t OwnCopyOf(const Machine& machine, const ProcessRecord& process, int32_t address) {
    int32_t own = address;
    for (int32_t word = process.basestart; word < process.basestart + process.copied; ++word) {
        // Beside an index copy stands the first instruction for which it holds.
        if (machine.OwnerTags[word] == address && Round(machine.RealStore[word]) <= process.pc)
            own = word;
    }
    return own;
}

} // namespace vorlan
