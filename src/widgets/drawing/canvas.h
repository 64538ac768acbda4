// Paints figures, and spends next to nothing on those that lie outside the exposed part of a drawing.
#pragma once

#include "widgets/drawing/figures.h"

class QBrush;
class QPainter;

namespace vorlan {

class Canvas {
public:
    /// The painter and the exposed rectangle both use the drawing's coordinates. Nothing right of `width` can
    /// be scrolled into view.
    Canvas(QPainter& painter, QRect exposed, int width)
        : painter_(painter), exposed_(exposed), width_(width) {}

    QRect Exposed() const { return exposed_; }
    void Paint(const Drawing& drawing);

private:
    void Paint(const figure::Line& line);
    void Paint(const figure::Web& web);
    void Paint(const figure::Arc& arc);
    void Paint(const figure::Circle& circle);
    void Paint(const figure::TextBox& textBox);
    void Paint(const figure::Label& label);
    void Paint(const figure::ArrowHead& head);

    void UseTools(const QColor& outline, const QBrush& fill);
    QSize TextSize(const QString& text) const;

    QPainter& painter_;
    QRect exposed_;
    int width_;
};

} // namespace vorlan
