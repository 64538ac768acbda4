// The two ways to look at a topology.
#pragma once

namespace vorlan {

/// Whether a node stands for its processor, or for the process that was assigned to it.
enum class NodeView { Processors, Processes };

} // namespace vorlan
