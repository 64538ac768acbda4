// The compiler's and the simulator's tables as lines of text, for the developers of Vorlan.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/charts/chart_files.h"
#include "simulator/machine/machine.h"

#include <string>
#include <vector>

namespace vorlan {

using DumpLines = std::vector<std::string>;

/// Up to and including the first entry without a name.
DumpLines DumpTab(const ProgramTables& tables);
DumpLines DumpAtab(const ProgramTables& tables);
DumpLines DumpBtab(const ProgramTables& tables);
DumpLines DumpCtab(const ProgramTables& tables);

DumpLines DumpProcessorTable(const Machine& machine);
/// The processors that have been used, each with the process that holds it.
DumpLines DumpProcessorSpeeds(const Machine& machine);
/// The times and child counts of the processes that have not ended.
DumpLines DumpProcessTimes(const Machine& machine);
DumpLines DumpProcessNumbers(const Machine& machine);
DumpLines DumpProcessStates(const Machine& machine);
/// The routine that each process is executing.
DumpLines DumpProcessRoutines(const ProgramTables& tables, const Machine& machine);
DumpLines DumpRealStore(const Machine& machine);
DumpLines DumpSegments(const Machine& machine);
std::string DumpOverheads(const Machine& machine);

DumpLines DumpChannelIdents(const ChartFiles& files);
/// Reads the channel write and read files to their ends. All that shows is an error, if there is one.
void DumpChannelFiles(const ChartFiles& files);

/// The ten counters of the C library's allocator.
std::string DumpHeapStatus();

} // namespace vorlan
