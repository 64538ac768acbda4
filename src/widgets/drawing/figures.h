// What a drawing is made of, as plain values. Coordinates are pixels from the drawing's top-left corner.
#pragma once

#include "widgets/colours.h"

#include <QLine>
#include <QRect>
#include <QString>

#include <array>
#include <variant>
#include <vector>

namespace vorlan::figure {

struct Line {
    QPoint from;
    QPoint to;
    QColor colour = Black;
    int width = 1;
    bool operator==(const Line&) const = default;
};

/// Thin black lines, of which there may be a hundred thousand.
struct Web {
    std::vector<QLine> lines;
    bool operator==(const Web&) const = default;
};

/// A cubic Bezier curve: its start, two control points and its end.
struct Arc {
    std::array<QPoint, 4> points;
    QColor colour = Black;
    bool operator==(const Arc&) const = default;
};

/// Outlined in black, with the text in its middle.
struct Circle {
    QRect box;
    QString text;
    QColor fill;
    bool operator==(const Circle&) const = default;
};

/// Framed in black, with as much of the text as fits.
struct TextBox {
    QRect box;
    QString text;
    QColor fill;
    bool operator==(const TextBox&) const = default;
};

/// A text on white. It moves sideways where the edge of the drawing would cut it off.
struct Label {
    /// Which point of the text lies at the position.
    enum class Anchor { TopLeft, TopRight, Centre };

    QPointF position;
    Anchor anchor;
    QString text;
    bool operator==(const Label&) const = default;
};

/// A black triangle.
struct ArrowHead {
    enum class Direction { Up, Down };

    QPoint tip;
    Direction direction;
    bool operator==(const ArrowHead&) const = default;
};

} // namespace vorlan::figure

namespace vorlan {

using Figure = std::variant<figure::Line, figure::Web, figure::Arc, figure::Circle, figure::TextBox,
                            figure::Label, figure::ArrowHead>;

/// Later figures cover earlier ones.
using Drawing = std::vector<Figure>;

inline void Append(Drawing& drawing, const Drawing& more) {
    drawing.insert(drawing.end(), more.begin(), more.end());
}

} // namespace vorlan
