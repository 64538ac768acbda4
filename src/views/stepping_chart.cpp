/*
 * Shows a window of fixed size onto a chart and moves it in whole steps with two scroll bars. A
 * bar's new position goes through SteppingAxis::WindowAt to the chart's FixWindow. SetupAxes
 * resets the bars' ranges, so it has to come before SetContent, which may widen the range of the
 * row bar.
 */
#include "views/stepping_chart.h"

#include "platform/arithmetic.h"
#include "widgets/chart/upward_scroll_bar.h"
#include "widgets/form_style.h"

#include <QGridLayout>
#include <QScrollBar>

namespace vorlan {
namespace {

QScrollBar* Prepared(QScrollBar* bar, const char* objectName) {
    bar->setObjectName(objectName);
    // The bar cannot move until SetupAxes gives it a range.
    bar->setRange(0, 0);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

/// Every step of the scroll bar has its tick, whether or not its label fits.
ChartStyle WithStepTicks(ChartStyle style) {
    style.bottomTickAtEveryIncrement = true;
    return style;
}

} // namespace

// With a step of 50, a run of 1030 units gives 20.6, so the last position is 21 and its window
// starts at 1050. The step must not be zero.
SteppingAxis TimeAxis(double step, int stepsShown, double parallelTime) {
    return {.step = step, .stepsShown = stepsShown, .lastPosition = Round(parallelTime / step)};
}

SteppingAxis TimeAxis(double parallelTime) {
    constexpr double Step = 50;
    constexpr int StepsShown = 20;
    return TimeAxis(Step, StepsShown, parallelTime);
}

// Sixteen processors give positions 0 to 15. With none the last would be -1, and Qt then keeps the
// bar at 0.
SteppingAxis ProcessorAxis(int processorsUsed) {
    constexpr int RowsShown = 10;
    return {.stepsShown = RowsShown, .lastPosition = processorsUsed - 1};
}

SteppingChart::SteppingChart(QWidget& window, const char* chartName, ChartStyle style, QWidget* legendStrip)
    : QWidget(&window), chart_(new ChartControl(chartName, WithStepTicks(std::move(style)))),
      timeBar_(Prepared(new QScrollBar(Qt::Horizontal), "ScrollBar1")),
      rowBar_(Prepared(new UpwardScrollBar, "ScrollBar2")) {
    auto* grid = MakeFlushLayout<QGridLayout>(this);
    grid->addWidget(chart_, 0, 0);
    grid->addWidget(rowBar_, 0, 1);
    grid->addWidget(timeBar_, 1, 0);

    auto* column = MakeFlushLayout<QVBoxLayout>(&window);
    column->addWidget(this);
    if (legendStrip)
        column->addWidget(legendStrip);

    connect(timeBar_, &QScrollBar::valueChanged, this,
            [this](int position) { chart_->FixWindow(Axis::Bottom, time_.WindowAt(position)); });
    // The signal follows the move, so its receivers find the chart already at the new rows.
    connect(rowBar_, &QScrollBar::valueChanged, this, [this](int position) {
        chart_->FixWindow(Axis::Left, rows_.WindowAt(position));
        emit RowsScrolled(position);
    });
}

void SteppingChart::SetupAxes(const SteppingAxis& time, const SteppingAxis& rows) {
    // Both axes are stored first, because setting a bar's range or value can fire valueChanged,
    // whose handlers read time_ and rows_.
    time_ = time;
    rows_ = rows;
    SetupAxis(Axis::Bottom, time, *timeBar_);
    SetupAxis(Axis::Left, rows, *rowBar_);
    chart_->SetFirstLegendEntry(0);
}

void SteppingChart::SetContent(ChartContent content) {
    chart_->SetContent(std::move(content));
    // The maximum only grows here: if it is 3 and the data reach 7, it becomes 7. Without data it
    // stays.
    if (const std::optional<AxisWindow> drawn = chart_->DataBounds(Axis::Left))
        rowBar_->setMaximum(std::max(rowBar_->maximum(), Trunc(drawn->maximum)));
}

void SteppingChart::SetupAxis(Axis axis, const SteppingAxis& steps, QScrollBar& scrollBar) {
    scrollBar.setRange(steps.firstPosition, steps.lastPosition);
    scrollBar.setPageStep(steps.stepsShown);
    scrollBar.setValue(steps.firstPosition);
    // The window is set directly as well, since setValue emits nothing when the bar already stands
    // at the first position.
    chart_->FixWindow(axis, steps.WindowAt(steps.firstPosition));
    chart_->SetIncrement(axis, steps.step);
}

} // namespace vorlan
