// The memory that one process can see, as the rows of a table.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/machine.h"

#include <string>
#include <vector>

namespace vorlan {

struct StackRow {
    std::string address;
    std::string identifier;
    std::string type;
    std::string size;

    bool operator==(const StackRow&) const = default;
};

/// The constants, variables and heap nodes of each active block, from the innermost out to the main program.
/// A frame whose header the program has spoilt gives no rows.
std::vector<StackRow> ProcessStackRows(const ProgramTables& tables, const Machine& machine,
                                       const ProcessRecord& process);

} // namespace vorlan
