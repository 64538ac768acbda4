// Where the processors of each topology are drawn, and the links between them.
#pragma once

#include "compiler/architecture.h"
#include "widgets/drawing/figures.h"

#include <functional>
#include <optional>

namespace vorlan {

inline constexpr int NodeSize = 40;
inline constexpr QColor NodeFill{197, 241, 241};

/// A machine of 1 to MaxProcessors processors.
struct Topology {
    TopologyKind kind = TopologyKind::SHARED;
    int32_t n = 1;
};

struct TopologyLayout {
    QSize size{0, 0};
    Drawing drawing;
    std::vector<figure::Circle> nodes; // by processor number
    bool operator==(const TopologyLayout&) const = default;
};

using NodeLabeller = std::function<QString(int32_t processor)>;

/// SHARED, STAR and TORUS3 have no drawing: their layout is empty.
TopologyLayout LayOut(Topology topology, const NodeLabeller& label);

/// The lowest node whose box holds the point, its edges included.
std::optional<int32_t> NodeAt(const TopologyLayout& layout, QPoint point);

QPoint NodeCentre(const QRect& box);

/// The link that joins the ends of a row, passing above it.
Drawing RowWrapAround(QPoint firstCorner, QPoint lastCorner, const QColor& colour);
/// The link that joins the ends of a column, passing to its right.
Drawing ColumnWrapAround(QPoint topCorner, QPoint bottomCorner, const QColor& colour);

} // namespace vorlan
