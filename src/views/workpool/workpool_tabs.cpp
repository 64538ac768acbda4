/*
 * Shows one WorkpoolState as five charts, one to a tab, with a single chart visible at a time. The
 * constructor builds the tabs, the tool bar and the layout in that order, and from then on the tab
 * bar's signal drives ShowTab. Begin lists the channels, Draw takes a state, and Clear empties
 * charts and list. A tab's number is also its index in charts_, which ties the Tab enum, the tab
 * bar and the charts together.
 */
#include "views/workpool/workpool_tabs.h"

#include "platform/arithmetic.h"
#include "views/chart_titles.h"
#include "views/workpool/workpool_model.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/chart_tool_bar.h"
#include "widgets/form_style.h"
#include "widgets/legend_strip.h"
#include "widgets/text_conversion.h"

#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr int ButtonSize = 30;
constexpr int LegendHeight = 30;
constexpr int NameRowsShown = 3;
// The share of the visible window that one click on a scroll button moves it by.
constexpr double ShiftPercent = 10;
constexpr AxisWindow WorkgroupsBottomWindow{0, 90};
constexpr AxisWindow WorkgroupsLeftWindow{-10, 40};

ChartStyle WorkloadStyle(const QString& title, const QString& bottomTitle) {
    return {.title = title,
            .bottomTitle = bottomTitle,
            .leftTitle = "PutWork/GetWork Operations",
            .legend = {.place = LegendPlace::Top}};
}

// The plain square has no text of its own, so the label after the hatched one serves for both.
LegendStrip* MakeWorkgroupsLegend(QWidget* parent) {
    return new LegendStrip("PaintBox1", LegendHeight, Silver,
                           {{SwatchShape::Circle, PutworkColour, 10, "Putwork"},
                            {SwatchShape::Circle, GetworkColour, 77, "Getwork"},
                            {SwatchShape::Circle, IdleColour, 144, "Waiting"},
                            {SwatchShape::Circle, ActiveColour, 206, "Worker Group"},
                            {SwatchShape::Square, ChannelColour, 303},
                            {SwatchShape::HatchedSquare, ChannelColour, 320, "Full/Empty Channel"}},
                           parent);
}

} // namespace

WorkpoolTabs::WorkpoolTabs(QWidget* parent)
    : QWidget(parent), tabBar_(new QTabBar(this)), toolBar_(new ChartToolBar("ToolBar1", ButtonSize, this)),
      namesLabel_(new QLabel("     Channel Names:", this)), namesList_(new QListWidget(this)),
      legend_(MakeWorkgroupsLegend(this)) {
    // Must come before LayOut and ShowTab, which both read charts_.
    AddTabs();
    FillToolBar();
    LayOut();
    // Connected only after the tabs exist: a tab bar emits currentChanged when its first tab is
    // added, and ShowTab would then index charts_ before its chart is there. The direct call below
    // makes up for that unheard signal.
    connect(tabBar_, &QTabBar::currentChanged, this, &WorkpoolTabs::ShowTab);
    ShowTab(Workgroups);
}

void WorkpoolTabs::ResetView() {
    // A real change of tab reaches ShowTab through the signal; if the first tab is already
    // current, nothing is emitted and nothing needs to change.
    tabBar_->setCurrentIndex(Workgroups);
    for (ChartControl* chart : charts_)
        chart->UndoZoom();
}

// Names are appended to what the list holds, so Clear must come before a second Begin. The names
// "in" and "out" are listed as "1. in" and "2. out".
void WorkpoolTabs::Begin(const std::vector<std::string>& channelNames) {
    int number = 0;
    for (const std::string& name : channelNames)
        namesList_->addItem(QString::number(++number) + ". " + ToQString(name));
    EnableShifting(true);
}

// Fills the hidden charts too, so changing tabs needs no new drawing. The last argument numbers
// the first bar: 0 for processes and processors, 1 for channels.
void WorkpoolTabs::Draw(const WorkpoolState& state) {
    charts_[Workgroups]->SetContent(BuildWorkgroupsChart(state.Channels()));
    charts_[ProcessWorkload]->SetContent(BuildWorkloadChart(state.ProcessWorkloads(), 0));
    charts_[ProcessorWorkload]->SetContent(BuildWorkloadChart(state.ProcessorWorkloads(), 0));
    charts_[ChannelWorkload]->SetContent(BuildWorkloadChart(state.ChannelWorkloads(), 1));
    charts_[ActiveIdle]->SetContent(BuildActiveIdleChart(state.LiveProcesses()));
}

void WorkpoolTabs::Clear() {
    for (ChartControl* chart : charts_)
        chart->Clear();
    namesList_->clear();
    EnableShifting(false);
}

void WorkpoolTabs::AddTabs() {
    tabBar_->setObjectName("TabControl1");
    // A window narrower than the five tabs scrolls them.
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setExpanding(false);

    // The calls must follow the order of the Tab enum, since each one takes the next tab number.
    AddTab("Process Workgroups", "Chart1",
           {.title = "Workpool Channels and Worker Process Groups",
            .panel = White,
            .backWall = Silver,
            .axesVisible = false});
    AddTab("Process Workload", "Chart2", WorkloadStyle("Process Workload", ProcessAxisTitle));
    AddTab("Processor Workload", "Chart3", WorkloadStyle("Processor Workload", ProcessorAxisTitle));
    AddTab("Channel Workload", "Chart4", WorkloadStyle("Workpool Channels Operations", "Channel Number"));
    AddTab("Active/Idle Processes", "Chart5",
           {.title = "Active/Idle Worker Processes", .axesVisible = false});

    // With fixed windows the picture keeps its scale while the groups change, instead of following
    // the bounds of the data.
    charts_[Workgroups]->FixWindow(Axis::Bottom, WorkgroupsBottomWindow);
    charts_[Workgroups]->FixWindow(Axis::Left, WorkgroupsLeftWindow);
}

// Adds one tab and one chart together, so their indexes stay equal. The charts are children of
// this widget, which deletes them; charts_ only refers to them.
void WorkpoolTabs::AddTab(const QString& caption, const char* chartName, ChartStyle style) {
    tabBar_->addTab(caption);
    charts_.push_back(new ChartControl(chartName, std::move(style), this));
}

void WorkpoolTabs::FillToolBar() {
    // The sign gives the direction in axis values: Left and Down lower the window's limits, Right
    // and Up raise them.
    AddShiftButton("ToolButton1", "Left", Axis::Bottom, -ShiftPercent);
    AddShiftButton("ToolButton2", "Right", Axis::Bottom, ShiftPercent);
    AddShiftButton("ToolButton3", "Up", Axis::Left, ShiftPercent);
    AddShiftButton("ToolButton4", "Down", Axis::Left, -ShiftPercent);
    toolBar_->Add("Label1", namesLabel_);
    toolBar_->Add("ListBox1", namesList_, 1);
    // Rows of text plus the frame above and below: a font height of 16 and a frame of 1 give 3 *
    // 16 + 2 * 1 = 50.
    namesList_->setFixedHeight(NameRowsShown * fontMetrics().height() + 2 * namesList_->frameWidth());

    // The buttons stay where they are on the tabs that have no list.
    QSizePolicy policy = namesList_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    namesList_->setSizePolicy(policy);
}

void WorkpoolTabs::AddShiftButton(const char* objectName, const QString& direction, Axis axis,
                                  double percent) {
    QToolButton* button = toolBar_->AddButton(objectName, direction.toLower(), "Scroll " + direction);
    // The axis and percent are captured by value because the click comes long after this call has
    // returned.
    connect(button, &QToolButton::clicked, this, [this, axis, percent] { ShiftAxis(axis, percent); });
    shiftButtons_.push_back(button);
}

void WorkpoolTabs::LayOut() {
    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(tabBar_);
    column->addWidget(toolBar_);
    // Every chart has a place in the column, but a hidden widget takes no room, so the visible one
    // gets the spare height.
    for (ChartControl* chart : charts_)
        column->addWidget(chart, 1);
    column->addWidget(legend_);
}

void WorkpoolTabs::ShowTab(int tab) {
    // Two charts shown at once, even for a moment, would make a small window grow.
    for (ChartControl* chart : charts_)
        chart->hide();
    charts_[tab]->show();

    // Only these two charts show channels by number, which the list translates into names.
    const bool showsChannels = tab == Workgroups || tab == ChannelWorkload;
    namesLabel_->setVisible(showsChannels);
    namesList_->setVisible(showsChannels);
    legend_->setVisible(tab == Workgroups);
}

void WorkpoolTabs::ShiftAxis(Axis axis, double percent) {
    ChartControl& chart = *charts_[tabBar_->currentIndex()];
    // Starts from the window as it stands now, so repeated clicks add up, and after zooming in a
    // click moves by a smaller distance. Only the current tab's chart moves.
    const AxisWindow window = chart.Window(axis);
    chart.MoveWindow(axis, window.Shifted(window.Width() * percent / FullPercent));
}

void WorkpoolTabs::EnableShifting(bool enabled) {
    for (QToolButton* button : shiftButtons_)
        button->setEnabled(enabled);
}

} // namespace vorlan
