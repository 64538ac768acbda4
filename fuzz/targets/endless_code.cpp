/*
 * Goes through the compiled code once and overwrites instructions that could keep a program
 * running past the alarm. Each is replaced by exactly one other, so jump targets keep their
 * meaning. The tests look only at the form of the code, so a harmless instruction may be replaced
 * too.
 */
#include "targets/endless_code.h"

namespace vorlan::fuzz {
namespace {

using enum Opcode;

// With the jump's own index as atMost, this finds jumps backward or to itself; with an earlier
// index, jumps that lead there or further back.
bool JumpsTo(const Instruction& instruction, int32_t atMost) {
    const Opcode op = instruction.Op;
    const bool jumps =
        op == jump || op == jumpiffalse || op == forupstep || op == fordownstep || op == groupnext;
    return jumps && instruction.Y <= atMost;
}

/// One that waits leaves its hold on the machine to the next process, and that one may loop.
bool FunctionMayLoop(const ProgramTables& tables, int32_t routine) {
    // A call inside the function already counts as a risk, so nested and recursive calls are not
    // followed.
    for (int32_t index = tables.tab[routine].ADR; tables.CodeArray[index].Op != exitfunc; ++index) {
        const Opcode op = tables.CodeArray[index].Op;
        if (op == markstack || op == lock || op == join || JumpsTo(tables.CodeArray[index], index))
            return true;
    }
    return false;
}

bool WriteMayLoop(const ProgramTables& tables, int32_t begin) {
    for (int32_t index = begin; tables.CodeArray[index].Op != writeend; ++index) {
        if (tables.CodeArray[index].Op == markstack && FunctionMayLoop(tables, tables.CodeArray[index].Y))
            return true;
    }
    return false;
}

// A later jump to this place or before it could run it again, and so could a second call of a
// routine, whose code lies below that of the main program.
bool RunsOnlyOnce(const ProgramTables& tables, int32_t index) {
    for (int32_t later = index; later < tables.CodeLength; ++later) {
        if (JumpsTo(tables.CodeArray[later], index))
            return false;
    }
    return index >= tables.tab[MainProgramEntry].ADR;
}

bool DurationIsHarmless(const ProgramTables& tables, int32_t index) {
    constexpr int32_t FurthestBack = 1000;
    // For literal 5, negate, duration, the operand is found two places back. A computed operand is
    // unknown here and counts as harmful.
    const bool negated = tables.CodeArray[index - 1].Op == negate;
    const Instruction& operand = tables.CodeArray[index - (negated ? 2 : 1)];
    if (operand.Op != literal || operand.Y < 0)
        return false;
    return !negated || (operand.Y <= FurthestBack && RunsOnlyOnce(tables, index));
}

} // namespace

void KeepWithinReachOfAlarm(ProgramTables& tables) {
    for (int32_t index = 0; index < tables.CodeLength; ++index) {
        Instruction& instruction = tables.CodeArray[index];
        if (instruction.Op == writebegin && WriteMayLoop(tables, index))
            instruction = {.Op = linemark};
        else if (instruction.Op == duration && !DurationIsHarmless(tables, index))
            instruction = {.Op = jumpiffalse, .Y = index + 1}; // only pops
    }
}

} // namespace vorlan::fuzz
