// Appends instructions to the code, and keeps the map from source lines to instructions.
#pragma once

#include "compiler/program_tables.h"

namespace vorlan::compiler {

class CodeEmitter {
public:
    explicit CodeEmitter(ProgramTables& tables) : tables_(tables) {}

    /// The index that the next instruction will get.
    int32_t CodeCounter() const { return counter_; }

    // Each gives the index of its instruction, and raises TableOverflow when the code is full.
    int32_t GenInstr(Opcode op) { return GenInstrXY(op, 0, 0); }
    int32_t GenInstrY(Opcode op, int32_t y) { return GenInstrXY(op, 0, y); }
    int32_t GenInstrXY(Opcode op, int32_t x, int32_t y);

    /// Pushes the address of a variable. A field that a WITH has made visible has its address pushed already.
    void GenAddress(const IdentifierEntry& variable);
    /// Turns the address of a record into that of its field.
    void GenFieldOffset(const IdentifierEntry& field);

    /// Makes a forward jump lead to the next instruction.
    void PatchToHere(int32_t jump) { tables_.CodeArray[jump].Y = counter_; }

    void BeginLine();
    int32_t InstructionsOnLine() const { return counter_ - tables_.LineStart[tables_.LineCount]; }
    /// The parser reads one symbol ahead, so the end of a construct can land on the next line. This hands
    /// the current line's instructions back to the line before.
    void StartLineHere() { tables_.LineStart[tables_.LineCount] = counter_; }

    /// Closes the code and the line map.
    void Finish();

private:
    ProgramTables& tables_;
    int32_t counter_ = 0;
};

} // namespace vorlan::compiler
