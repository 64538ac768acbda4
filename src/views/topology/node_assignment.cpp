/*
 * Keeps one process for each processor and turns it into the text of a node.
 */
#include "views/topology/node_assignment.h"

namespace vorlan {
namespace {

constexpr int32_t MainProcessNumber = 0;
constexpr int32_t MainProcessor = 0;

} // namespace

NodeAssignment::NodeAssignment(const std::vector<AssignmentEvent>& events) {
    for (const AssignmentEvent& event : events) {
        const auto [entry, isFirst] = processOn_.try_emplace(event.processor, event.process);
        // Process 0 gives way to the next process. Events 0, 4, 7 on one processor keep 4 and
        // clear complete_.
        if (isFirst || entry->second == MainProcessNumber)
            entry->second = event.process;
        else
            complete_ = false;
    }
}

QString NodeAssignment::Label(int32_t processor, NodeView view) const {
    if (view == NodeView::Processors)
        return QString::number(processor);
    const auto entry = processOn_.find(processor);
    if (entry == processOn_.end())
        return "*";
    // Processor 0 with process 4 shows "0, 4"; with process 0 alone it shows "0".
    const bool besideMain = processor == MainProcessor && entry->second != MainProcessNumber;
    return (besideMain ? "0, " : "") + QString::number(entry->second);
}

} // namespace vorlan
