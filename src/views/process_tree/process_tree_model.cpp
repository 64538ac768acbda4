/*
 * Turns the creation, end and run-time events of a run into a table indexed by process number, and
 * that table into a tree rooted at process 0. The steps depend on each other: LinkChildren reads
 * the parents that MakeInfoTable stored, and WalkDepthFirst reads the children and depths that
 * LinkChildren set. WriteTreeFile then needs only the finished order and depths.
 */
#include "views/process_tree/process_tree_model.h"

#include "platform/output_file.h"

#include <algorithm>

namespace vorlan {
namespace {

// The first creation event alone sets the time. Later ones overwrite name, parent and processor,
// until NamingCreations events have been taken.
void TakeCreation(ProcessInfo& process, const ProcessEvent& event, int creationsBefore) {
    if (creationsBefore >= NamingCreations)
        return;
    if (creationsBefore == 0)
        process.creationTime = event.time;
    process.name = event.name;
    process.parent = event.parent;
    process.processor = event.processor;
}

std::vector<ProcessInfo> MakeInfoTable(const std::vector<ProcessEvent>& events, int32_t size) {
    std::vector<ProcessInfo> table(size);
    for (int32_t number = 0; number < size; ++number)
        table[number].number = number;

    std::vector<int> creations(size);
    for (const ProcessEvent& event : events) {
        // Dropping numbers outside the table keeps both index operations below in bounds.
        if (event.process < 0 || event.process >= size)
            continue;
        ProcessInfo& process = table[event.process];
        switch (event.kind) {
        case ProcessEventKind::creation: TakeCreation(process, event, creations[event.process]++); break;
        case ProcessEventKind::end: process.terminationTime = event.time; break;
        case ProcessEventKind::runTime: process.granularity = event.time; break;
        }
    }
    return table;
}

/// A parent is older than its child, so has a lower number. Taking no other links rules out cycles.
void LinkChildren(std::vector<ProcessInfo>& table) {
    // Ascending order makes the parent's depth final before a child reads it, and keeps each
    // children list sorted.
    for (ProcessInfo& process : table) {
        if (process.parent < 0 || process.parent >= process.number)
            continue;
        table[process.parent].children.push_back(process.number);
        process.depth = table[process.parent].depth + 1;
    }
}

void WalkDepthFirst(ProcessTree& tree) {
    // An explicit stack, so a very deep tree cannot exhaust the call stack. Children go on in
    // reverse: for 1 and 2, 2 is pushed first and 1 is visited first.
    std::vector<int32_t> waiting{0};
    while (!waiting.empty()) {
        const ProcessInfo& process = tree.ProcessInfoTable[waiting.back()];
        waiting.pop_back();
        waiting.insert(waiting.end(), process.children.rbegin(), process.children.rend());

        tree.order.push_back(process.number);
        // A parent is counted before its children, so a new depth is at most one past the end.
        if (process.depth == std::ssize(tree.levelCounts))
            tree.levelCounts.push_back(0);
        ++tree.levelCounts[process.depth];
    }
}

} // namespace

std::string ProcessInfo::Label() const {
    return std::to_string(number) + " " + name;
}

ProcessTree MakeProcessTree(const std::vector<ProcessEvent>& events, int32_t total) {
    // The table has at least the root, even for a total of 0, while the total itself is kept
    // unclamped.
    ProcessTree tree{.ProcessInfoTable = MakeInfoTable(events, std::clamp(total, 1, ProcessLimit + 1)),
                     .total = total};
    LinkChildren(tree.ProcessInfoTable);
    WalkDepthFirst(tree);
    return tree;
}

ProcessTree ReadProcessTree(const ChartFiles& files) {
    const std::vector<ProcessEvent> events = ReadProcessEvents(files);
    return MakeProcessTree(events, ReadGeneralData(files).processCount);
}

void WriteTreeFile(const ProcessTree& tree, const FileAt& place) {
    OutputFile file;
    file.Create(place);
    for (const int32_t number : tree.order) {
        const ProcessInfo& process = tree.ProcessInfoTable[number];
        file.Write(std::string(process.depth, '\t'));
        file.WriteLine(process.Label());
    }
    file.Close();
}

} // namespace vorlan
