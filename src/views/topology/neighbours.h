// The neighbours of a processor, and the highlighting of those that sent it a message.
#pragma once

#include "views/topology/channel_matrix.h"
#include "views/topology/topology_layout.h"

#include <vector>

namespace vorlan {

enum class LinkKind { Straight, RowWrapAround, ColumnWrapAround };

struct Neighbour {
    int32_t node = 0;
    LinkKind link = LinkKind::Straight;
    bool operator==(const Neighbour&) const = default;
};

/// Empty for the topologies in which no processor is nearer than another, and for those that are not drawn.
std::vector<Neighbour> NeighboursOf(Topology topology, int32_t node);

/// What is drawn over the topology's layout while the mouse is held on the receiver.
Drawing HighlightNeighbours(Topology topology, const TopologyLayout& layout, const ChannelMatrix& channels,
                            int32_t receiver);

} // namespace vorlan
