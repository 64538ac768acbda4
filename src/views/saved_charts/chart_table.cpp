/*
 * Holds the table that ties each chart to its caption, sub-folder and data files, and words the
 * two messages about those files. The dialog indexes the table with the number of a ChartKind, so
 * the rows must keep the order of that enum.
 */
#include "views/saved_charts/chart_table.h"

namespace vorlan {

// For processTree this reads "The Process Tree Files already exist. Overwrite?".
std::string SavedChart::OverwriteQuestion() const {
    return "The " + std::string(nameOnSave) + " Files already exist. Overwrite?";
}

std::string SavedChart::MissingFilesMessage() const {
    return "One or more files for the " + std::string(nameOnLoad) + " are missing!";
}

// The table is built on the first call and lives until the program ends, so references into it can
// be kept. A row without extra names uses its caption in both messages. One extra name, as for
// memoryAccess, serves both, while utilization gives each message its own.
const std::array<SavedChart, ChartKindCount>& ChartTable() {
    using enum ChartFile;
    using enum ChartKind;
    // clang-format off
    static const std::array<SavedChart, ChartKindCount> Table = {{
        {activity, "Process Activity Chart", "ProcessActivityChartFiles",
         {GenDataFile, ActivityFile, ProcessEventFile}},
        {processTree, "Process Tree", "ProcessTreeFiles",
         {GenDataFile, ProcessEventFile}},
        {assignment, "Process Assignment Chart", "ProcessAssignmentChartFiles",
         {GenDataFile, AssignmentFile}},
        {profile, "Program Performance Profile", "ProgramPerformanceProfile",
         {GenDataFile, ProfileFile}},
        {channels, "Channel Communication Chart", "ChannelCommunicationChartFiles",
         {GenDataFile, ChannelWriteFile, ChannelReadFile, ChannelIdentFile}},
        {workpool, "Workpool Chart", "WorkpoolChartFiles",
         {GenDataFile, WorkpoolFile, ChannelIdentFile}},
        {topology, "Multicomputer Topology", "MulticomputerTopologyFiles",
         {GenDataFile, ChannelWriteFile, ChannelReadFile, AssignmentFile, ChannelIdentFile}},
        {memoryAccess, "Memory Access Pattern", "MemoryAccessPattern",
         {GenDataFile, MemAccessFile}, "Process Memory Access Pattern"},
        {metrics, "Performance Metrics", "PerformanceMetrics",
         {GenDataFile, SpeedFile}},
        {utilization, "Processor Overall Utilization", "ProcessorUtilization",
         {SpeedFile, UtilizationFile}, "Processor Utilization Chart", "Processor Utilization chart"},
        {channelActivity, "Channel Activity Chart", "ChannelActivityChartFiles",
         {GenDataFile, ChannelWriteFile, ChannelReadFile, AssignmentFile, ChannelIdentFile}},
    }};
    // clang-format on
    return Table;
}

} // namespace vorlan
