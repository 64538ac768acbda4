// The cost model of communication.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/machine.h"
#include "simulator/parameters.h"

namespace vorlan {

/// The time units that n values take from one processor to another; it saturates. With congestion on, the
/// message leaves at the current process's time and reserves the links of its route.
/// A processor above the highest halts the run with stInvalidProcessor.
int32_t MessageTime(const ProgramTables& tables, const SimulationParameters& parameters, Machine& machine,
                    int32_t source, int32_t destination, int32_t n);

} // namespace vorlan
