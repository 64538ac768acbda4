// A white, scrolled surface for a drawing.
#pragma once

#include "widgets/drawing/canvas.h"

#include <QAbstractScrollArea>

#include <functional>

namespace vorlan {

/// No widget is as large as the drawing, so the drawing may have any size.
class DrawingBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit DrawingBox(QWidget* parent);

    /// `paint` is called whenever a part of the drawing is exposed.
    void SetPainter(std::function<void(Canvas&)> paint) { paint_ = std::move(paint); }

    /// Sets how far one can scroll, and has the drawing painted anew.
    void SetDrawingSize(QSize size);
    /// Scrolls back to the start if this part can be seen from there, and otherwise brings it to the middle.
    void Reveal(const QRect& part);

    /// The smallest size that shows as much of the drawing as a box of the size `room` would.
    QSize SizeToFit(QSize room) const;

signals:
    /// A mouse button went down at this point of the drawing.
    void Pressed(QPoint point);
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint ScrolledBy() const;
    void UpdateScrollBars();

    std::function<void(Canvas&)> paint_ = [](Canvas&) {};
    QSize drawingSize_{0, 0};
};

} // namespace vorlan
