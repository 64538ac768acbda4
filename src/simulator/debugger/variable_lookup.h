// Finds what a typed text such as A[3], R.COUNT or P^ names, as one process sees it.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/debugger/stored_value.h"
#include "simulator/machine/machine.h"

#include <string_view>

namespace vorlan {

struct FoundVariable {
    ObjectKind kind = ObjectKind::variable; // or konstant
    /// After the selectors. In the place of an address a constant has its ADR.
    StoredValue value;
    int32_t level = 0; // the static level at which the name was found
};

/// Raises a Refusal that says what is wrong with the text.
FoundVariable LookupVariable(const ProgramTables& tables, const Machine& machine,
                             const ProcessRecord& process, std::string_view text);

} // namespace vorlan
