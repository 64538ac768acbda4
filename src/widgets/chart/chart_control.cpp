/*
 * Turns mouse input and calls from outside into changes of the two axis scales, the content or the
 * style, and has the plot drawn again from them. The scales hold the windows at which a zoom ends,
 * while the view blends these with the windows where a running zoom began. Painting, marks and
 * pixel conversion all use that view, so the mouse is matched with the picture as it stands. A
 * change of style or content replaces the plot; a change of window, increment or first legend
 * entry only asks for a repaint.
 */
#include "widgets/chart/chart_control.h"

#include "platform/arithmetic.h"
#include "widgets/chart/chart_plot.h"
#include "widgets/chart/line_painter.h"
#include "widgets/colours.h"

#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <utility>

namespace vorlan {
namespace {

constexpr QSize PreferredSize{600, 380};
constexpr QSize LeastSize{340, 220};
constexpr std::chrono::milliseconds AnimationStepTime{20};
/// A shorter drag is a click.
constexpr int ShortestDrag = 6;

// Cuts the same amount from both ends, so the centre stays in place. At 200 percent a window from
// 0 to 100 loses 100 * (1 - 0.5) / 2 = 25 at each end and becomes 25 to 75; at 50 percent the cut
// is -50 and it grows to -50 to 150. The percentage must not be 0.
AxisWindow Magnified(AxisWindow window, double percent) {
    const double cut = window.Width() * (1 - FullPercent / percent) / 2;
    return {window.minimum + cut, window.maximum - cut};
}

} // namespace

ChartControl::ChartControl(const char* objectName, ChartStyle style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
    setObjectName(objectName);
    // Qt then does not erase the background first, so each paint has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&animationTimer_, &QTimer::timeout, this, &ChartControl::AdvanceAnimation);
    // Painting, Marks and Frame use the plot without a check for null, so it must exist from the
    // start.
    RebuildPlot();
}

// Defined here because the header only declares ChartPlot, and deleting the plot needs its full
// type.
ChartControl::~ChartControl() = default;

QSize ChartControl::sizeHint() const {
    return PreferredSize;
}

QSize ChartControl::minimumSizeHint() const {
    return LeastSize;
}

void ChartControl::SetStyle(ChartStyle style) {
    style_ = std::move(style);
    RebuildPlot();
}

void ChartControl::SetContent(ChartContent content) {
    content_ = std::move(content);
    for (const Axis axis : {Axis::Bottom, Axis::Left})
        Scale(axis).SetDataBounds(ContentBounds(content_, axis));
    RebuildPlot();
}

// A legend has no coordinates, so the data bounds stay as they are.
void ChartControl::SetLegend(std::vector<LegendEntry> entries) {
    content_.legend = std::move(entries);
    RebuildPlot();
}

void ChartControl::SetFirstLegendEntry(int index) {
    firstLegendEntry_ = index;
    update();
}

void ChartControl::SetEmptyWindow(Axis axis, AxisWindow window) {
    Scale(axis).SetEmptyWindow(window);
    update();
}

void ChartControl::FixWindow(Axis axis, AxisWindow window) {
    Scale(axis).Fix(window);
    ShowAtOnce();
}

void ChartControl::MoveWindow(Axis axis, AxisWindow window) {
    Scale(axis).Move(window);
    ShowAtOnce();
}

void ChartControl::SetIncrement(Axis axis, double increment) {
    Scale(axis).SetIncrement(increment);
    update();
}

AxisMarks ChartControl::Marks(Axis axis) {
    return plot_->Marks(View(), axis);
}

// Starts from the target windows, not the drawn ones, so a second call during an animation
// magnifies the full result of the first.
void ChartControl::ZoomPercent(double percent) {
    ZoomTo(Magnified(bottom_.Window(), percent), Magnified(left_.Window(), percent));
}

// Returns both axes at once, without animation, and emits the signal even if neither had been
// moved.
void ChartControl::UndoZoom() {
    bottom_.UndoMove();
    left_.UndoMove();
    ShowAtOnce();
    emit ZoomUndone();
}

QPoint ChartControl::PixelOf(QPointF point) {
    return Frame().ToPixel(point).toPoint();
}

void ChartControl::paintEvent(QPaintEvent* /*event*/) {
    plot_->Paint(View());
    if (drag_ && !drag_->pans && drag_->last != drag_->start) {
        QPainter painter(this);
        painter.setPen(QPen(Black, 1, Qt::DashLine));
        painter.drawRect(QRectF(drag_->start, drag_->last).normalized());
    }
}

void ChartControl::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    // Pressing the other button during a drag starts a new one, and the release of the first
    // button is then ignored.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        drag_ = Drag{button, button == Qt::RightButton || !zoomAllowed_, event->pos(), event->pos()};
}

void ChartControl::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_)
        return;
    // Each move pans only by the step since the previous event, so the last position is swapped
    // out here.
    const QPoint previous = std::exchange(drag_->last, event->pos());
    if (drag_->pans)
        Pan(previous, event->pos());
    else
        update();
}

void ChartControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_ || event->button() != drag_->button)
        return;
    const Drag drag = *drag_;
    // The drag ends before anything is emitted, so a repaint or mouse event that a connected slot
    // causes finds none in progress.
    drag_.reset();
    update();

    // The distances across and down are added: 3 pixels right and 3 down make 6, a drag. A short
    // press of the left button clicks even where that button pans.
    const bool dragged = (event->pos() - drag.start).manhattanLength() >= ShortestDrag;
    if (dragged && !drag.pans)
        FinishZoomDrag(drag.start, event->pos());
    else if (!dragged && drag.button == Qt::LeftButton)
        Click(event->pos());
}

AxisWindow ChartControl::DrawnWindow(Axis axis) const {
    const AxisWindow target = Window(axis);
    if (!animationTimer_.isActive())
        return target;
    const AxisWindow from = axis == Axis::Bottom ? animation_.fromBottom : animation_.fromLeft;
    // At step 1 of 4, a zoom from 0 to 100 towards 20 to 60 is drawn as 5 to 90.
    const double progress = static_cast<double>(animation_.step) / zoomSteps_;
    return {std::lerp(from.minimum, target.minimum, progress),
            std::lerp(from.maximum, target.maximum, progress)};
}

ChartView ChartControl::View() const {
    return {.bottom = {DrawnWindow(Axis::Bottom), bottom_.Increment()},
            .left = {DrawnWindow(Axis::Left), left_.Increment()},
            .firstLegendEntry = firstLegendEntry_};
}

PlotFrame ChartControl::Frame() {
    return plot_->LayOut(View());
}

// The plot is constructed from the style and the content, so whatever changes either must call
// this.
void ChartControl::RebuildPlot() {
    plot_ = std::make_unique<ChartPlot>(*this, style_, content_);
    update();
}

void ChartControl::ShowAtOnce() {
    animationTimer_.stop();
    update();
}

/// The windows change at once; only the picture takes its steps.
void ChartControl::ZoomTo(AxisWindow bottom, AxisWindow left) {
    // The drawn windows must be read before the scales move, or the animation would start at its
    // own target. A zoom begun during another one thus continues from the picture on screen.
    animation_ = {DrawnWindow(Axis::Bottom), DrawnWindow(Axis::Left)};
    bottom_.Move(bottom);
    left_.Move(left);
    animationTimer_.start(AnimationStepTime);
    // The first step is taken at once, and must follow the start of the timer because it may stop
    // it: with a single step the zoom shows immediately, without animation.
    AdvanceAnimation();
    emit Zoomed();
}

void ChartControl::AdvanceAnimation() {
    if (++animation_.step >= zoomSteps_)
        animationTimer_.stop();
    update();
}

void ChartControl::FinishZoomDrag(QPoint start, QPoint end) {
    // One backward direction is enough: 50 pixels right and 1 up undoes the zoom.
    if (end.x() < start.x() || end.y() < start.y()) {
        UndoZoom();
        return;
    }
    // A nearly flat or upright rectangle is ignored, since it would give one axis a window of
    // little or no width.
    if (end.x() - start.x() < ShortestDrag || end.y() - start.y() < ShortestDrag)
        return;
    const PlotFrame frame = Frame();
    const QPointF topLeft = frame.ToChart(start);
    const QPointF bottomRight = frame.ToChart(end);
    // Pixels count downward and chart units upward, so the lower corner gives the minimum of the
    // left axis.
    ZoomTo({topLeft.x(), bottomRight.x()}, {bottomRight.y(), topLeft.y()});
}

void ChartControl::Pan(QPoint from, QPoint to) {
    if (panning_ == Panning::None || from == to)
        return;
    const PlotFrame frame = Frame();
    // The shift runs against the mouse, so the content follows it: dragging from 30 to 50 gives
    // -20, and a window from 0 to 100 becomes -20 to 80.
    const QPointF shift = frame.ToChart(from) - frame.ToChart(to);
    MoveWindow(Axis::Bottom, bottom_.Window().Shifted(shift.x()));
    if (panning_ == Panning::Both)
        MoveWindow(Axis::Left, left_.Window().Shifted(shift.y()));
    emit Scrolled();
}

void ChartControl::Click(QPoint pixel) {
    if (const std::optional<int> arrow = ArrowAt(Frame(), content_.arrows, pixel))
        emit ArrowClicked(*arrow);
}

} // namespace vorlan
