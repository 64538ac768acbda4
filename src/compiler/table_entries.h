// Appends entries to the program tables. Each function gives the new entry, or raises TableOverflow.
#pragma once

#include "compiler/program_tables.h"

namespace vorlan::compiler {

int32_t NewIdentifierEntry(ProgramTables& tables, IdentifierEntry identifier);
int32_t NewArrayEntry(ProgramTables& tables);
int32_t NewBlockEntry(ProgramTables& tables);
int32_t NewElementEntry(ProgramTables& tables);
int32_t NewRealConstant(ProgramTables& tables, double value);

} // namespace vorlan::compiler
