/*
 * Joins a chart control to its zoom buttons and to a scroll bar for each axis. Control runs both
 * ways: the chart's signals lead to SyncScrollBars, which places the thumbs by the axis windows,
 * while a moved thumb leads through ScrollTo to a new window. Thumbs know whole percents only, so
 * syncing blocks the bar's signals; otherwise the rounded position would come back as a scroll.
 */
#include "widgets/chart/zoomable_chart.h"

#include "platform/arithmetic.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/chart_tool_bar.h"
#include "widgets/chart/upward_scroll_bar.h"
#include "widgets/form_style.h"

#include <QGridLayout>
#include <QToolButton>

namespace vorlan {
namespace {

constexpr int ButtonSize = 25;
constexpr double ZoomInPercent = 110;
constexpr double ZoomOutPercent = 90;

/// A thumb's position tells where the window begins, in percent of the data's range.
constexpr int LastPosition = 100;
constexpr int LargeChange = 5;

} // namespace

ZoomableChart::ZoomableChart(const char* chartName, int zoomSteps, IdleScrollBar idle, QWidget* parent)
    : QWidget(parent), idle_(idle), toolBar_(new ChartToolBar("ToolBar1", ButtonSize, this)),
      chart_(new ChartControl(chartName, {}, this)), bottomBar_(new QScrollBar(Qt::Horizontal, this)),
      leftBar_(new UpwardScrollBar(this)) {
    chart_->setCursor(Qt::PointingHandCursor);
    chart_->SetZoomSteps(zoomSteps);
    for (const auto change : {&ChartControl::Zoomed, &ChartControl::ZoomUndone, &ChartControl::Scrolled})
        connect(chart_, change, this, &ZoomableChart::SyncScrollBars);

    AddZoomButtons();
    SetUpScrollBar(Axis::Bottom, "ScrollBar1");
    SetUpScrollBar(Axis::Left, "ScrollBar2");
    LayOut();
    // From here on the bars follow the chart's signals, so their first state has to be set by
    // hand.
    SyncScrollBars();
}

void ZoomableChart::Load(ChartContent content) {
    if (chart_->IsZoomed())
        chart_->UndoZoom();
    chart_->SetContent(std::move(content));
}

void ZoomableChart::AddZoomButtons() {
    connect(toolBar_->AddButton("ToolButton1", "zoom_in", "Zoom In"), &QToolButton::clicked, this,
            [this] { chart_->ZoomPercent(ZoomInPercent); });
    connect(toolBar_->AddButton("ToolButton2", "zoom_out", "Zoom Out"), &QToolButton::clicked, this,
            [this] { chart_->ZoomPercent(ZoomOutPercent); });
    connect(toolBar_->AddButton("ToolButton3", "undo_zoom", "Undo Zoom"), &QToolButton::clicked, chart_,
            &ChartControl::UndoZoom);
}

void ZoomableChart::SetUpScrollBar(Axis axis, const char* objectName) {
    QScrollBar& bar = ScrollBar(axis);
    bar.setObjectName(objectName);
    bar.setRange(0, LastPosition);
    bar.setPageStep(LargeChange);
    bar.setFocusPolicy(Qt::StrongFocus);
    connect(&bar, &QScrollBar::valueChanged, this, [this, axis](int position) { ScrollTo(axis, position); });
}

void ZoomableChart::LayOut() {
    auto* grid = MakeFlushLayout<QGridLayout>(this);
    grid->addWidget(toolBar_, 0, 0, 1, 2);
    grid->addWidget(chart_, 1, 0);
    grid->addWidget(leftBar_, 1, 1);
    grid->addWidget(bottomBar_, 2, 0);
    grid->setRowStretch(1, 1);
}

void ZoomableChart::SyncScrollBars() {
    SyncScrollBar(Axis::Bottom);
    SyncScrollBar(Axis::Left);
}

void ZoomableChart::SyncScrollBar(Axis axis) {
    QScrollBar& bar = ScrollBar(axis);
    const bool scrolls = !chart_->IsAutomatic(axis);
    if (idle_ == IdleScrollBar::Hidden)
        bar.setVisible(scrolls);
    else
        bar.setEnabled(scrolls);

    const std::optional<AxisWindow> bounds = chart_->DataBounds(axis);
    // While the axis is automatic, the thumb stays where it was. Data without any width would lead
    // to a division by zero. A window that begins at 30 in data from 10 to 90 gives (30 - 10) *
    // 100 / 80 = 25.
    if (scrolls && bounds && bounds->Width() > 0) {
        const QSignalBlocker syncing(bar); // the window must not jump to the rounded position
        bar.setValue(
            Round((chart_->Window(axis).minimum - bounds->minimum) * LastPosition / bounds->Width()));
    }
}

void ZoomableChart::ScrollTo(Axis axis, int position) {
    const std::optional<AxisWindow> bounds = chart_->DataBounds(axis);
    if (!bounds || bounds->Width() <= 0)
        return;
    // Position 40 in data from 50 to 250 gives 50 + 200 * 40 / 100 = 130. The window keeps its
    // width, so scrolling does not change the zoom. At position 100 the chart is asked for a
    // window that begins where the data ends.
    const double minimum = bounds->minimum + bounds->Width() * position / LastPosition;
    chart_->MoveWindow(axis, {minimum, minimum + chart_->Window(axis).Width()});
}

} // namespace vorlan
