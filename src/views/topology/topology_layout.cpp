/*
 * Computes the pixel geometry of a topology: the size of the picture, the figures to paint, and a
 * circle for each processor. LayOut hands the work to a LayoutBuilder that lives for one call; its
 * Build picks a drawing method by kind, and these share the grid, circle, node and link helpers.
 * Lines, meshes and tori stand on a square grid, full connections and hypercubes on a circle.
 * NodeAt later reads the node boxes to map a point back to a processor, and the wrap-around
 * functions also serve callers outside the builder.
 */
#include "views/topology/topology_layout.h"

#include "compiler/gray_code.h"
#include "platform/arithmetic.h"

#include <numbers>

namespace vorlan {
namespace {

using figure::Arc;
using figure::Line;
using figure::Web;

constexpr int NodeRadius = NodeSize / 2;
constexpr int Margin = 28;
constexpr QPoint FirstCorner(Margin, Margin);
/// From a node to its neighbour in a row, in a column or on a circle.
constexpr int Pitch = 120;
// Nodes on a bus have no direct links between them, so they stand closer than Pitch: 66 - 40
// leaves a gap of 26 pixels.
constexpr int BusPitch = 66;
constexpr int BusDrop = 20;
constexpr int BusBarWidth = 5;
constexpr int BusHeight = 136;
/// Each layer of a 3-D mesh stands this far from the one before, and this much higher.
constexpr int LayerGap = 80;
constexpr int LayerRise = 160;
/// How far a wrap-around link keeps from the nodes that it passes.
constexpr int WrapClearance = 14;

QPoint GridOffset(int row, int column) {
    return {Pitch * column, Pitch * row};
}

/// The length of a straight run of nodes, with a margin at both ends.
int Extent(int count, int pitch = Pitch) {
    // Four nodes at the usual pitch take 120 * 3 + 40 + 56 = 456 pixels. A single node takes 96.
    return pitch * (count - 1) + NodeSize + 2 * Margin;
}

int CircleRadius(int count) {
    // Chosen so that the circumference is count * Pitch, which puts neighbours about one pitch
    // apart along the circle. For 8 nodes that is 960 / 6.283, or about 152.8 before rounding.
    return Round(Pitch * count / (2 * std::numbers::pi));
}

/// The centres of nodes on a circle, clockwise from the top. Each is turned from the whole pixel of the last.
std::vector<QPoint> CirclePoints(int count) {
    constexpr double FullTurn = 360;
    const double angle = std::numbers::pi * (FullTurn / count) / (FullTurn / 2);
    // CircleSize uses the same sum for half its side, so change both together. The first node's
    // centre lies at Margin + NodeRadius, which makes the true arm CircleRadius + NodeRadius long
    // and leaves a margin around the outermost nodes.
    const int centre = CircleRadius(count) + Margin + NodeSize;
    std::vector<QPoint> points = {{centre, Margin + NodeRadius}};
    while (std::ssize(points) < count) {
        // The y axis points down, so turning the arm by a positive angle moves it clockwise on the
        // screen. The arm is a copy, so the vector may grow while the next point is added.
        const QPoint arm = points.back() - QPoint(centre, centre);
        points.emplace_back(Trunc(centre + arm.x() * std::cos(angle) - arm.y() * std::sin(angle)),
                            Trunc(centre + arm.x() * std::sin(angle) + arm.y() * std::cos(angle)));
    }
    return points;
}

QSize CircleSize(int count) {
    const int side = 2 * (CircleRadius(count) + Margin + NodeSize);
    return {side, side};
}

// Collects one layout and is then used up: Build can be called on an rvalue only and moves the
// result out. It keeps a reference to the labeller, which must therefore outlive the builder.
class LayoutBuilder {
public:
    explicit LayoutBuilder(const NodeLabeller& label) : label_(label) {}

    TopologyLayout Build(Topology topology) && {
        switch (topology.kind) {
        case TopologyKind::LINE: DrawLinear(topology.n); break;
        case TopologyKind::BUS: DrawBus(topology.n); break;
        case TopologyKind::RING: DrawRing(topology.n); break;
        case TopologyKind::MESH2: DrawMesh2(topology.n); break;
        case TopologyKind::TORUS: DrawTorus(topology.n); break;
        case TopologyKind::MESH3: DrawMesh3(topology.n); break;
        case TopologyKind::FULLCONNECT: DrawFullConnect(topology.n); break;
        case TopologyKind::HYPERCUBE: DrawHypercube(topology.n); break;
        case TopologyKind::SHARED:
        case TopologyKind::STAR:
        case TopologyKind::TORUS3: break;
        }
        return std::move(layout_);
    }

private:
    void DrawLinear(int n) {
        layout_.size = {Extent(n), Extent(1)};
        DrawGrid(FirstCorner, 1, n, 0);
    }

    void DrawBus(int n) {
        layout_.size = {Extent(n, BusPitch), BusHeight};
        // The bar lies at 28 + 40 + 20 = 88, below the nodes, and each node drops a short link
        // from its lower edge to it.
        const int barY = Margin + NodeSize + BusDrop;
        for (int node = 0; node < n; ++node) {
            const int left = Margin + BusPitch * node;
            DrawLink({left + NodeRadius, Margin + NodeSize}, {left + NodeRadius, barY});
            DrawNode({left, Margin}, node);
        }
        layout_.drawing.emplace_back(
            Line{{Margin, barY}, {layout_.size.width() - Margin, barY}, Black, BusBarWidth});
    }

    void DrawRing(int n) {
        DrawLinear(n);
        // A ring is a line whose last node is joined to the first. For n = 5 the last corner is 4
        // * 120 = 480 pixels to the right of the first.
        Append(layout_.drawing, RowWrapAround(FirstCorner, FirstCorner + GridOffset(0, n - 1), Black));
    }

    void DrawMesh2(int k) {
        layout_.size = {Extent(k), Extent(k)};
        DrawGrid(FirstCorner, k, k, 0);
    }

    // Adds to the plain mesh one wrap-around link for each row and one for each column, so a side
    // of k gives 2 * k of them.
    void DrawTorus(int k) {
        DrawMesh2(k);
        for (int i = 0; i < k; ++i) {
            Append(layout_.drawing,
                   RowWrapAround(FirstCorner + GridOffset(i, 0), FirstCorner + GridOffset(i, k - 1), Black));
            Append(layout_.drawing, ColumnWrapAround(FirstCorner + GridOffset(0, i),
                                                     FirstCorner + GridOffset(k - 1, i), Black));
        }
    }

    void DrawMesh3(int k) {
        // Layers step to the right and upwards, so the first one stands lowest. For k = 3 the step
        // is (440, -160) and the first origin is (28, 452), which puts the last layer's origin at
        // y = 452 - 320 = 132, still inside the picture.
        const QPoint toNextLayer(Pitch * k + LayerGap, -LayerRise);
        const QPoint firstOrigin(Margin, LayerRise * k - Margin);
        layout_.size = {toNextLayer.x() * (k - 1) + Extent(k), LayerRise * k + Extent(k)};
        // Visits the nodes of each layer but the last, as that one has no next layer to link to.
        // The number splits into layer, row and column the way DrawGrid assigns it: for k = 3,
        // node 14 is layer 1, row 1, column 2.
        for (int node = 0; node < k * k * (k - 1); ++node) {
            const QPoint centre = firstOrigin + toNextLayer * (node / (k * k)) +
                                  GridOffset(node / k % k, node % k) + QPoint(NodeRadius, NodeRadius);
            // These links run from centre to centre, so they go into the drawing before the grids.
            // Painted in that order, the circles cover the line ends.
            DrawLink(centre, centre + toNextLayer);
        }
        for (int layer = 0; layer < k; ++layer)
            DrawGrid(firstOrigin + toNextLayer * layer, k, k, layer * k * k);
    }

    void DrawFullConnect(int n) {
        layout_.size = CircleSize(n);
        const std::vector<QPoint> points = CirclePoints(n);
        Web links;
        for (int i = 0; i < n; ++i) {
            // Starting at i + 1 takes each pair once: 5 nodes give 10 links.
            for (int j = i + 1; j < n; ++j)
                links.lines.emplace_back(points[i], points[j]);
        }
        layout_.drawing.emplace_back(std::move(links));
        for (int node = 0; node < n; ++node)
            DrawNodeAround(points[node], node);
    }

    // In the order of the Gray code, neighbours on the circle are always linked. Each link is drawn from both
    // of its ends, so it is as dark as two strokes make it.
    void DrawHypercube(int d) {
        const int n = 1 << d;
        layout_.size = CircleSize(n);
        const std::vector<QPoint> points = CirclePoints(n);
        // Both tables deal in entries counted from 1, while points counts from 0; hence the - 1
        // wherever an entry picks a point. The sequence leads from an entry to its node, and the
        // positions lead from a node back to its entry.
        const GrayCodeTable sequence = GrayCodeSequence(d);
        const GrayCodeTable entries = GrayCodePositions(d, sequence);
        Web links;
        for (int node = 0; node < n; ++node) {
            // Flipping one bit of the node number gives the neighbour in that dimension. With d =
            // 3, node 5 is linked to 1, 7 and 4. For d = 0 the loop does not run, and the single
            // node has no links.
            for (int bit = n / 2; bit > 0; bit /= 2)
                links.lines.emplace_back(points[entries[node] - 1], points[entries[node ^ bit] - 1]);
        }
        layout_.drawing.emplace_back(std::move(links));
        for (int entry = 1; entry <= n; ++entry)
            DrawNodeAround(points[entry - 1], sequence[entry]);
    }

    /// Numbers the nodes row by row, and links each to the next in its row and in its column.
    void DrawGrid(QPoint origin, int rows, int columns, int firstNode) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QPoint corner = origin + GridOffset(row, column);
                DrawNode(corner, firstNode + row * columns + column);
                // Links go from edge to edge, here from x = 40 to x = 120 of this corner, so they
                // never run under a circle. The last column and the last row have no onward link.
                if (column < columns - 1)
                    DrawLink(corner + QPoint(NodeSize, NodeRadius), corner + QPoint(Pitch, NodeRadius));
                if (row < rows - 1)
                    DrawLink(corner + QPoint(NodeRadius, NodeSize), corner + QPoint(NodeRadius, Pitch));
            }
        }
    }

    void DrawNodeAround(QPoint centre, int node) { DrawNode(centre - QPoint(NodeRadius, NodeRadius), node); }

    void DrawNode(QPoint corner, int node) {
        // Nodes may come out of numeric order, as in a hypercube. The list grows to fit the
        // highest number so far, and the slots skipped hold blank circles until their node is
        // drawn.
        if (node >= std::ssize(layout_.nodes))
            layout_.nodes.resize(node + 1);
        layout_.nodes[node] = {QRect(corner, QSize(NodeSize, NodeSize)), label_(node), NodeFill};
        // The circle is kept twice: in nodes by processor number, for lookup, and in drawing, for
        // painting.
        layout_.drawing.emplace_back(layout_.nodes[node]);
    }

    void DrawLink(QPoint from, QPoint to) { layout_.drawing.emplace_back(Line{from, to}); }

    const NodeLabeller& label_;
    TopologyLayout layout_;
};

/// The four bends of the wrap-around links, from the top-left corner of the node that they go round.
using Bend = std::array<QPoint, 4>;
constexpr int Beside = NodeSize + WrapClearance;
// The order of the points matters. The straight part of a link starts at the front of LeftBend or
// TopBend and ends at the back of RightBend or BottomBend, so reversing a table would detach it.
// The bends reach at most 18 pixels past a node, which Margin has room for.
constexpr Bend LeftBend{{{0, -WrapClearance}, {-18, -7}, {-18, 13}, {0, NodeRadius}}};
constexpr Bend RightBend{{{NodeSize, NodeRadius}, {Beside, 17}, {Beside, -11}, {NodeSize, -WrapClearance}}};
constexpr Bend TopBend{{{Beside, 0}, {51, -WrapClearance}, {23, -WrapClearance}, {NodeRadius, 0}}};
constexpr Bend BottomBend{{{NodeRadius, NodeSize}, {27, 58}, {47, 58}, {Beside, NodeSize}}};

// Takes the bend by value, so shifting its points to the node leaves the shared table as it was.
Arc ArcAt(QPoint corner, Bend bend, const QColor& colour) {
    for (QPoint& point : bend)
        point += corner;
    return {bend, colour};
}

} // namespace

TopologyLayout LayOut(Topology topology, const NodeLabeller& label) {
    // The labeller is called while the nodes are drawn and is not kept in the result, so a lambda
    // that captures locals by reference will do.
    return LayoutBuilder(label).Build(topology);
}

std::optional<int32_t> NodeAt(const TopologyLayout& layout, QPoint point) {
    for (int32_t node = 0; node < std::ssize(layout.nodes); ++node) {
        // The right and bottom edges of a QRect lie at start + size - 1. A box at 28 ends at 67,
        // and the adjustment lets a point at 68 count too. The test is on the square box, so its
        // corners outside the circle count as the node.
        if (layout.nodes[node].box.adjusted(0, 0, 1, 1).contains(point))
            return node;
    }
    return std::nullopt;
}

QPoint NodeCentre(const QRect& box) {
    // QRect::center would be one pixel off: for a box from 28 to 67 it gives 47, while the links
    // are aimed at 28 + 20 = 48.
    return box.topLeft() + QPoint(NodeRadius, NodeRadius);
}

Drawing RowWrapAround(QPoint firstCorner, QPoint lastCorner, const QColor& colour) {
    const Arc left = ArcAt(firstCorner, LeftBend, colour);
    const Arc right = ArcAt(lastCorner, RightBend, colour);
    // Joins the two bends with a level line above the row. For a ring of 5 it runs from (28, 14)
    // to (548, 14).
    return {left, right, Line{left.points.front(), right.points.back(), colour}};
}

Drawing ColumnWrapAround(QPoint topCorner, QPoint bottomCorner, const QColor& colour) {
    const Arc top = ArcAt(topCorner, TopBend, colour);
    const Arc bottom = ArcAt(bottomCorner, BottomBend, colour);
    // The same for a column, with an upright line at its right. In a torus of side 4 the first
    // column's line runs from (82, 28) to (82, 428).
    return {top, bottom, Line{top.points.front(), bottom.points.back(), colour}};
}

} // namespace vorlan
