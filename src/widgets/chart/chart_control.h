// The widget that draws a chart, and lets the user zoom it, pan it and click its arrows.
//
// Dragging with the left button to the right and down zooms to that rectangle; dragging the other way undoes
// the zoom. Dragging with the right button pans, as does the left one where zooming is off.
#pragma once

#include "widgets/chart/axis_scale.h"
#include "widgets/chart/chart_data.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace vorlan {

class ChartPlot;
class PlotFrame;
struct ChartView;

enum class Panning : uint8_t { None, Horizontal, Both };

class ChartControl : public QWidget {
    Q_OBJECT

public:
    /// Empty, with automatic axes; zooming is allowed and not animated, and panning goes both ways.
    ChartControl(const char* objectName, ChartStyle style, QWidget* parent = nullptr);
    ~ChartControl() override;

    const ChartStyle& Style() const { return style_; }
    void SetStyle(ChartStyle style);

    const ChartContent& Content() const { return content_; }
    /// Automatic axes follow the new content; a zoom stays in force.
    void SetContent(ChartContent content);
    void Clear() { SetContent({}); }

    /// Replaces the legend of the content.
    void SetLegend(std::vector<LegendEntry> entries);
    int FirstLegendEntry() const { return firstLegendEntry_; }
    void SetFirstLegendEntry(int index);

    /// The stretch of the axis that is shown. During an animated zoom, the one at which it will end.
    AxisWindow Window(Axis axis) const { return Scale(axis).Window(); }
    /// The least and the greatest coordinate of the content; nothing when it is empty.
    std::optional<AxisWindow> DataBounds(Axis axis) const { return Scale(axis).DataBounds(); }
    /// Neither fixed, zoomed nor panned.
    bool IsAutomatic(Axis axis) const { return Scale(axis).IsAutomatic(); }
    /// What an automatic axis shows while there is no content.
    void SetEmptyWindow(Axis axis, AxisWindow window);
    /// Sets the window that the axis shows now, and to which UndoZoom returns.
    void FixWindow(Axis axis, AxisWindow window);
    /// Shows this window until UndoZoom, as panning does, but without a signal.
    void MoveWindow(Axis axis, AxisWindow window);
    /// Labels stand at multiples of the increment, as close together as they fit. It is 1 at first.
    void SetIncrement(Axis axis, double increment);
    /// Where the axis has its labels and its ticks at the widget's present size.
    AxisMarks Marks(Axis axis);

    void AllowZoom(bool allowed) { zoomAllowed_ = allowed; }
    void SetZoomSteps(int steps) { zoomSteps_ = steps; }
    void SetPanning(Panning panning) { panning_ = panning; }
    /// True when a zoom, a pan or MoveWindow has changed a window.
    bool IsZoomed() const { return bottom_.IsMoved() || left_.IsMoved(); }
    /// About the centre: above 100 magnifies.
    void ZoomPercent(double percent);
    void UndoZoom();

    /// Where in the widget a point of the chart is drawn.
    QPoint PixelOf(QPointF point);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Zoomed();
    void ZoomUndone();
    /// The user has panned.
    void Scrolled();
    /// The index is one of Content().arrows.
    void ArrowClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag {
        Qt::MouseButton button = Qt::NoButton;
        bool pans = false;
        QPoint start;
        QPoint last;
    };

    struct ZoomAnimation {
        AxisWindow fromBottom;
        AxisWindow fromLeft;
        int step = 0;
    };

    AxisScale& Scale(Axis axis) { return axis == Axis::Bottom ? bottom_ : left_; }
    const AxisScale& Scale(Axis axis) const { return axis == Axis::Bottom ? bottom_ : left_; }
    AxisWindow DrawnWindow(Axis axis) const;
    ChartView View() const;
    PlotFrame Frame();
    void RebuildPlot();
    void ShowAtOnce();

    void ZoomTo(AxisWindow bottom, AxisWindow left);
    void AdvanceAnimation();
    void FinishZoomDrag(QPoint start, QPoint end);
    void Pan(QPoint from, QPoint to);
    void Click(QPoint pixel);

    ChartStyle style_;
    ChartContent content_;
    int firstLegendEntry_ = 0;
    AxisScale bottom_;
    AxisScale left_;
    bool zoomAllowed_ = true;
    int zoomSteps_ = 1;
    Panning panning_ = Panning::Both;
    std::optional<Drag> drag_;
    ZoomAnimation animation_;
    QTimer animationTimer_; // runs while a zoom is animated
    std::unique_ptr<ChartPlot> plot_;
};

} // namespace vorlan
