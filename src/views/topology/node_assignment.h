// Which process a run gave to each processor, as the nodes of a topology show it.
#pragma once

#include "simulator/charts/chart_records.h"
#include "views/topology/node_view.h"

#include <QString>

#include <map>

namespace vorlan {

/// A node names one created process: the first that its processor got.
class NodeAssignment {
public:
    NodeAssignment() = default;
    explicit NodeAssignment(const std::vector<AssignmentEvent>& events);

    /// False when some processor got more created processes than its node can name.
    bool IsComplete() const { return complete_; }
    QString Label(int32_t processor, NodeView view) const;

    bool operator==(const NodeAssignment&) const = default;

private:
    std::map<int32_t, int32_t> processOn_;
    bool complete_ = true;
};

} // namespace vorlan
