// Which process created which, and what is known of each.
#pragma once

#include "simulator/charts/chart_records.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vorlan {

struct ProcessInfo {
    int32_t number = 0;
    std::string name;
    int32_t parent = NoParent;
    int32_t processor = 0;
    double creationTime = 0;
    double terminationTime = 0;
    double granularity = 0;

    int depth = 0;
    std::vector<int32_t> children; // in ascending order

    /// The number and the name.
    std::string Label() const;
    bool operator==(const ProcessInfo&) const = default;
};

struct ProcessTree {
    std::vector<ProcessInfo> ProcessInfoTable; // by process number; the main process is the root
    std::vector<int32_t> order;                // the processes in the tree, depth first
    std::vector<int32_t> levelCounts;          // how many of them each depth has
    int32_t total = 0;                         // the processes that the run summary counts

    bool operator==(const ProcessTree&) const = default;
};

/// A process that does not descend from the main one, as in a damaged file, is left out.
ProcessTree MakeProcessTree(const std::vector<ProcessEvent>& events, int32_t total);
ProcessTree ReadProcessTree(const ChartFiles& files);

/// One line for each process: a tab for each level of its depth, then its label.
void WriteTreeFile(const ProcessTree& tree, const FileAt& place);

} // namespace vorlan
