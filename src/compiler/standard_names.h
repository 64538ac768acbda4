// The predeclared identifiers, which form the scope around the main program.
#pragma once

#include "compiler/program_tables.h"

namespace vorlan::compiler {

inline constexpr int32_t StandardBlock = 1; // in btab

/// The ADR of a predeclared procedure. That of a predeclared function is its StandardFunction.
enum class StandardProcedure : int32_t {
    read = 1,
    readln,
    write,
    writeln,
    newBlock,
    dispose,
    lock,
    unlock,
    duration,
    seqoff,
    seqon
};

/// Fills tab up to MainProgramEntry, and the standard block, in tables that are still empty.
void EnterStandardNames(ProgramTables& tables);

inline bool IsPredeclared(const IdentifierEntry& identifier) {
    return identifier.LEV == 0;
}

} // namespace vorlan::compiler
