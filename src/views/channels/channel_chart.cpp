/*
 * Draws the messages sent through channels, by processor or by process, and describes an arrow
 * when it is clicked. ChannelViewChoice is the view that the buttons select, ChannelViewShown the
 * one that the chart was last loaded with. Choosing a view only emits RedrawRequested; the chart
 * changes when a load copies the choice to the shown view, and RestoreViewChoice goes the other
 * way. Each load builds a new model, from which both the chart's content and the arrow texts come.
 */
#include "views/channels/channel_chart.h"

#include "views/chart_titles.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/chart_tool_bar.h"
#include "widgets/chart/zoomable_chart.h"
#include "widgets/colours.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr QSize InitialSize{720, 480};
constexpr int ZoomSteps = 8;

} // namespace

TChannelFm::TChannelFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart4Fm", "Channel Communication Chart", {.placement = Placement::cascaded}),
      files_(files), chart_(new ZoomableChart("Chart4", ZoomSteps, IdleScrollBar::Hidden, this)),
      arrowText_(MakeReadOnlyField("Memo1")) {
    // Creates the radio buttons that SelectViewButton then checks, so it must come first.
    FillToolBar();
    SelectViewButton();
    SetViewTitles();

    // The arrow's number is an index into the content of model_. Loading and clearing replace the
    // model and the content together, so that the number fits the model asked.
    connect(&chart_->Chart(), &ChartControl::ArrowClicked, this,
            [this](int arrow) { ShowInField(*arrowText_, model_.DescribeArrow(arrow)); });

    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(chart_, 1);
    column->addWidget(arrowText_);
    resize(InitialSize);
}

void TChannelFm::ShowChosenView() {
    ChannelViewShown = ChannelViewChoice;
    SelectViewButton();
}

// Takes back a choice that has not been loaded. The choice is set before the button is checked, or
// the button's handler would take the change for a new choice and ask for a redraw.
void TChannelFm::RestoreViewChoice() {
    ChannelViewChoice = ChannelViewShown;
    SelectViewButton();
}

void TChannelFm::LoadChart() {
    LoadChannelRange(1, ChannelLimit);
}

void TChannelFm::LoadChannelRange(int32_t firstChannel, int32_t lastChannel) {
    // Clears first, so that a failed read leaves an empty chart and no text about an arrow that is
    // gone.
    ClearChart();
    ShowChosenView();
    // Needs the shown view that ShowChosenView has just set, or the titles would be those of the
    // view before.
    SetViewTitles();
    const std::vector<MessagePair> messages = ReadMessagePairs(files_);
    model_ = ChannelChartModel(messages, ChannelNames(files_), ChannelViewShown, {firstChannel, lastChannel});
    chart_->Load(model_.Content());
}

void TChannelFm::ClearChart() {
    model_ = {};
    chart_->Load({});
    arrowText_->clear();
}

bool TChannelFm::RangeChecked() const {
    return rangeBox_->isChecked();
}

void TChannelFm::ToggleRange() {
    // Emits toggled just as a click does, so RangeToggled follows here too.
    rangeBox_->toggle();
}

std::vector<QPointF> TChannelFm::FirstSeriesPoints() const {
    return model_.FirstSeriesPoints();
}

void TChannelFm::FillToolBar() {
    ChartToolBar& toolBar = chart_->ToolBar();
    toolBar.AddGap();
    processorView_ = AddViewButton("ProcessorView1", "Processor view", ChannelView::processor);
    processView_ = AddViewButton("ProcessView1", "Process view", ChannelView::process);
    toolBar.AddGap();
    rangeBox_ = toolBar.Add("ChannelRange1", new QCheckBox("Channel Range"));
    connect(rangeBox_, &QCheckBox::toggled, this, &TChannelFm::RangeToggled);
}

QRadioButton* TChannelFm::AddViewButton(const char* objectName, const QString& caption, ChannelView view) {
    QRadioButton* button = chart_->ToolBar().Add(objectName, new QRadioButton(caption));
    connect(button, &QRadioButton::toggled, this, [this, view](bool selected) {
        // Both buttons report a switch, and only the one now selected counts. A button checked by
        // SelectViewButton matches the choice already and passes silently, and a hidden window
        // asks for no redraw.
        if (selected && view != ChannelViewChoice && isVisible()) {
            ChannelViewChoice = view;
            emit RedrawRequested();
        }
    });
    return button;
}

void TChannelFm::SelectViewButton() {
    (ChannelViewChoice == ChannelView::processor ? processorView_ : processView_)->setChecked(true);
}

void TChannelFm::SetViewTitles() {
    // Goes by the shown view and not by the choice, so that the titles match the arrows on the
    // chart while a new choice waits to be loaded.
    const bool byProcessor = ChannelViewShown == ChannelView::processor;
    chart_->Chart().SetStyle({.title = byProcessor ? "Processor Communication through Channels"
                                                   : "Process Communication through Channels",
                              .bottomTitle = TimeAxisTitle,
                              .leftTitle = byProcessor ? ProcessorAxisTitle : ProcessAxisTitle,
                              .backWall = Silver,
                              .solidLeftGrid = true,
                              .legend = {.place = LegendPlace::Right}});
}

} // namespace vorlan
