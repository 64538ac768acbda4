/*
 * Shows processor utilization as bars in one of two modes. Each load method first calls
 * PrepareFor, which records the mode and resets the chart, and then sets content built by the
 * utilization model. A change of the range box is passed on as RangeToggled, and the receiver can
 * ask FilledBy which load to repeat.
 */
#include "views/utilization/utilization_chart.h"

#include "views/chart_titles.h"
#include "views/utilization/utilization_model.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/chart_tool_bar.h"
#include "widgets/form_style.h"

#include <QCheckBox>
#include <QScreen>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr double PercentIncrement = 10;
constexpr int ToolBarHeight = 25;

ChartStyle StyleFor(Command command) {
    // The overall chart has a single series, so it needs no legend.
    const bool overall = command == Command::cmdOverallUtilization;
    return {.title = overall ? "Processor Overall Utilization" : "Processor Percent Utilization",
            .foot = ProcessorAxisTitle,
            .leftTitle = UtilizationAxisTitle,
            .legend = {.place = overall ? LegendPlace::Hidden : LegendPlace::Top}};
}

} // namespace

TUtilizationFm::TUtilizationFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart1Fm", "Processor Utilization", {.placement = Placement::centred}),
      files_(files), processorRange_(new QCheckBox("Processor Range")),
      chart_(new ChartControl("Chart1", StyleFor(Command::cmdUtilization))) {
    // The signal is forwarded for changes made in code too, so ToggleRange has the same effect as
    // a click.
    connect(processorRange_, &QCheckBox::toggled, this, &TUtilizationFm::RangeToggled);
    auto* toolBar = new ChartToolBar("ToolBar1", ToolBarHeight);
    toolBar->Add("ProcessorRange1", processorRange_, 1);

    chart_->AllowZoom(false);
    chart_->SetPanning(Panning::Horizontal);
    chart_->SetIncrement(Axis::Left, PercentIncrement);

    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(toolBar);
    column->addWidget(chart_);
    // A third of each side: 640 by 360 on a screen of 1920 by 1080.
    resize(screen()->size() / 3);
}

void TUtilizationFm::LoadPercentUtilization(const std::vector<UtilizationBars>& processors) {
    PrepareFor(Command::cmdUtilization);
    chart_->SetContent(PercentUtilizationContent(processors));
}

void TUtilizationFm::LoadOverallUtilization(int32_t firstProcessor, int32_t lastProcessor) {
    // Runs before the file is read. If reading fails, the chart stays empty and FilledBy already
    // names this command.
    PrepareFor(Command::cmdOverallUtilization);
    chart_->SetContent(OverallUtilizationContent(ReadUtilization(files_), firstProcessor, lastProcessor));
}

bool TUtilizationFm::RangeChecked() const {
    return processorRange_->isChecked();
}

void TUtilizationFm::ToggleRange() {
    processorRange_->toggle();
}

void TUtilizationFm::PrepareFor(Command command) {
    filledBy_ = command;
    chart_->Clear();
    chart_->UndoZoom(); // the new bars may lie outside a panned window
    chart_->SetStyle(StyleFor(command));
}

} // namespace vorlan
