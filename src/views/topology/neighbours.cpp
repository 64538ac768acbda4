/*
 * Works out which nodes are linked to a given node, and builds the drawing that highlights those
 * that sent it a message over a named channel. HighlightNeighbours takes the candidates from
 * NeighboursOf, looks up each channel name with the node as receiver, and adds link, node and
 * label for each name found. The LinkKind found with a neighbour decides the shape of its link and
 * the place of its label.
 */
#include "views/topology/neighbours.h"

#include "widgets/text_conversion.h"

namespace vorlan {
namespace {

using figure::Circle;
using figure::Label;

/// How far the name of a channel over a row's wrap-around stands above the row.
constexpr int RowLabelRise = 20;

bool WrapsAround(TopologyKind kind) {
    return kind == TopologyKind::RING || kind == TopologyKind::TORUS;
}

/// Along each axis in turn, from the rows to the layers: the node before, then the node after.
std::vector<Neighbour> GridNeighbours(Topology topology, int axes, int32_t node) {
    std::vector<Neighbour> neighbours;
    // Node numbers are read as digits in base n, and stride is the worth of the current digit.
    // With n = 4, node 6 has position 2 on the first axis and 1 on the second, which gives 5 and
    // 7, then 2 and 10.
    for (int32_t axis = 0, stride = 1; axis < axes; ++axis, stride *= topology.n) {
        const int32_t position = node / stride % topology.n;
        const int32_t last = topology.n - 1;
        const auto add = [&](int32_t at, LinkKind link) {
            if (link == LinkKind::Straight || WrapsAround(topology.kind))
                neighbours.push_back({node + (at - position) * stride, link});
        };
        const LinkKind around = axis == 0 ? LinkKind::RowWrapAround : LinkKind::ColumnWrapAround;
        // At an edge the step goes round to the other end, and add drops it unless the topology
        // wraps. Node 0 of a ring of four gets 3 by the wrap-around, then 1; in a line it gets
        // only 1.
        position > 0 ? add(position - 1, LinkKind::Straight) : add(last, around);
        position < last ? add(position + 1, LinkKind::Straight) : add(0, around);
    }
    return neighbours;
}

// Flips one bit at a time, the highest first: in dimension 3, node 5 has the neighbours 1, 7 and
// 4.
std::vector<Neighbour> HypercubeNeighbours(int32_t dimension, int32_t node) {
    std::vector<Neighbour> neighbours;
    for (int32_t bit = dimension - 1; bit >= 0; --bit)
        neighbours.push_back({node ^ (1 << bit)});
    return neighbours;
}

Circle Filled(Circle node, const QColor& fill) {
    node.fill = fill;
    return node;
}

Drawing HighlightedLink(LinkKind link, const QRect& receiver, const QRect& sender) {
    if (link == LinkKind::Straight)
        return {figure::Line{NodeCentre(receiver), NodeCentre(sender), Lime}};
    const QRect ends = receiver.united(sender);
    // QRect::bottomRight lies inside the rectangle, so going back NodeSize - 1 gives the top left
    // corner of the last node's box.
    const QPoint lastCorner = ends.bottomRight() - QPoint(NodeSize - 1, NodeSize - 1);
    return link == LinkKind::RowWrapAround ? RowWrapAround(ends.topLeft(), lastCorner, Lime)
                                           : ColumnWrapAround(ends.topLeft(), lastCorner, Lime);
}

Label ChannelLabel(LinkKind link, const QRect& receiver, const QRect& sender, const QString& name) {
    using enum Label::Anchor;
    const int right = receiver.left() + NodeSize;
    if (link == LinkKind::Straight)
        return {QPointF(NodeCentre(receiver) + NodeCentre(sender)) / 2, Centre, name};
    if (link == LinkKind::ColumnWrapAround)
        return {QPoint(right, (receiver.top() + sender.top()) / 2), TopLeft, name};
    // The name starts beside the receiver and runs towards the sender: rightwards from a receiver
    // at the left end, leftwards from one at the right.
    if (receiver.left() < sender.left())
        return {QPoint(right, receiver.top() - RowLabelRise), TopLeft, name};
    return {QPoint(receiver.left(), receiver.top() - RowLabelRise), TopRight, name};
}

} // namespace

std::vector<Neighbour> NeighboursOf(Topology topology, int32_t node) {
    switch (topology.kind) {
    case TopologyKind::LINE:
    case TopologyKind::RING: return GridNeighbours(topology, 1, node);
    case TopologyKind::MESH2:
    case TopologyKind::TORUS: return GridNeighbours(topology, 2, node);
    case TopologyKind::MESH3: return GridNeighbours(topology, 3, node);
    // Here n is the dimension, not the number of nodes along a side.
    case TopologyKind::HYPERCUBE: return HypercubeNeighbours(topology.n, node);
    default: return {};
    }
}

Drawing HighlightNeighbours(Topology topology, const TopologyLayout& layout, const ChannelMatrix& channels,
                            int32_t receiver) {
    // Not even the receiver is highlighted in these two.
    if (topology.kind == TopologyKind::FULLCONNECT || topology.kind == TopologyKind::BUS)
        return {};
    const Circle& receiverNode = layout.nodes.at(receiver);
    Drawing drawing;
    for (const auto [sender, link] : NeighboursOf(topology, receiver)) {
        const QString name = ToQString(channels.NameOfChannel(receiver, sender));
        // An empty name means no message or a channel without a name; both leave the neighbour as
        // it was.
        if (name.isEmpty())
            continue;
        const Circle senderNode = Filled(layout.nodes.at(sender), Lime);
        const Label label = ChannelLabel(link, receiverNode.box, senderNode.box, name);
        Append(drawing, HighlightedLink(link, receiverNode.box, senderNode.box));
        Append(drawing, WrapsAround(topology.kind) ? Drawing{label, senderNode} : Drawing{senderNode, label});
    }
    // The receiver comes last in the list, after the links that end at its centre.
    drawing.emplace_back(Filled(receiverNode, Yellow));
    return drawing;
}

} // namespace vorlan
