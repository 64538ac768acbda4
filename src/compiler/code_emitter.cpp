/*
 * Instructions are appended through GenInstrXY, which checks for room before it writes, so a full
 * table is left unchanged.
 */
#include "compiler/code_emitter.h"

#include "compiler/table_overflow.h"

namespace vorlan::compiler {

int32_t CodeEmitter::GenInstrXY(Opcode op, int32_t x, int32_t y) {
    if (counter_ == MaxCode)
        throw TableOverflow(CompilerTable::code);
    tables_.CodeArray[counter_] = {op, x, y};
    return counter_++;
}

void CodeEmitter::GenAddress(const IdentifierEntry& variable) {
    // Without NORMAL the variable's own slot holds the address wanted, so its value is loaded
    // instead.
    if (variable.OBJ == ObjectKind::variable)
        GenInstrXY(variable.NORMAL ? Opcode::loadaddr : Opcode::loadvalue, variable.LEV, variable.ADR);
}

void CodeEmitter::GenFieldOffset(const IdentifierEntry& field) {
    GenInstrY(Opcode::literal, field.ADR);
    GenInstr(Opcode::add);
}

void CodeEmitter::BeginLine() {
    ++tables_.LineCount;
    tables_.LineStart.push_back(counter_);
    StartLineHere();
}

void CodeEmitter::Finish() {
    tables_.CodeLength = counter_;
    // The last entry becomes an end mark for the line before it.
    tables_.LineStart.back() = counter_;
}

} // namespace vorlan::compiler
