/*
 * Builds a window with a zoomable chart, a tool bar and a colour legend, and fills the chart from
 * the recorded accesses. Refresh and a change of view only emit a signal; the drawing itself
 * happens in LoadChart. The location button is the sole record of the chosen view, and the titles,
 * the empty rows and the markers all follow from it.
 */
#include "views/memory_access/memory_access_chart.h"

#include "views/chart_titles.h"
#include "widgets/chart/chart_control.h"
#include "widgets/chart/chart_tool_bar.h"
#include "widgets/chart/zoomable_chart.h"
#include "widgets/colours.h"
#include "widgets/form_style.h"
#include "widgets/legend_strip.h"

#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr QSize InitialSize{720, 480};
constexpr int ZoomSteps = 4;
constexpr int LegendHeight = 22;

LegendStrip* MakeAccessLegend() {
    const auto item = [](AccessKind kind, int x, const QString& label) {
        constexpr int LabelOffset = 22;
        // The text starts 22 to the right of its swatch: READ has its triangle at 10 and its label
        // at 32.
        return LegendStripItem{SwatchShape::DownTriangle, AccessKindColour(kind), x, label, x + LabelOffset};
    };
    return new LegendStrip("PaintBox1", LegendHeight, White,
                           {item(AccessKind::maRead, 10, "READ"), item(AccessKind::maWrite, 77, "WRITE"),
                            item(AccessKind::maLock, 144, "LOCK"), item(AccessKind::maUnlock, 211, "UNLOCK"),
                            item(AccessKind::maSpin, 283, "SPIN"),
                            item(AccessKind::maChanWait, 350, "WAIT")});
}

} // namespace

TMemAccessFm::TMemAccessFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart6Fm", "Process Memory Access Pattern", {.placement = Placement::cascaded}),
      files_(files), chart_(new ZoomableChart("Chart6", ZoomSteps, IdleScrollBar::Disabled, this)) {
    // The tool bar must come first, because SetViewTitles reads locationView_, which is null until
    // FillToolBar has made the button.
    FillToolBar();
    SetViewTitles();

    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(chart_, 1);
    column->addWidget(MakeAccessLegend());
    resize(InitialSize);
}

void TMemAccessFm::LoadChart(int32_t memChartLow, int32_t memChartHigh) {
    // The old markers go before the files are read, so if the reading raises, they do not stay
    // behind under the new titles.
    ClearChart();
    SetViewTitles();
    const AxisWindow locations{static_cast<double>(memChartLow), static_cast<double>(memChartHigh)};
    // The bounds are memory locations and would be wrong as process numbers, so the process view
    // passes a default window.
    chart_->Chart().SetEmptyWindow(Axis::Left,
                                   SelectedView() == AccessView::location ? locations : AxisWindow{});
    chart_->Load(BuildAccessChart(ReadMemoryAccesses(files_), SelectedView()));
}

void TMemAccessFm::ClearChart() {
    chart_->Load({});
}

void TMemAccessFm::FillToolBar() {
    ChartToolBar& toolBar = chart_->ToolBar();
    connect(toolBar.AddButton("ToolButton5", "refresh", "Refresh"), &QToolButton::clicked, this,
            &TMemAccessFm::RedrawRequested);
    toolBar.AddGap();
    locationView_ = toolBar.Add("MemlocView1", new QRadioButton("Memory Location view"));
    toolBar.Add("ProcessView1", new QRadioButton("Process view"));
    // Checked before the signal is connected, so the initial choice asks for no redraw.
    locationView_->setChecked(true);

    // Choosing either view toggles this button.
    connect(locationView_, &QRadioButton::toggled, this, [this] {
        // A hidden window asks for nothing. The choice is not lost, since LoadChart looks at the
        // button again.
        if (isVisible())
            emit RedrawRequested();
    });
}

AccessView TMemAccessFm::SelectedView() const {
    return locationView_->isChecked() ? AccessView::location : AccessView::process;
}

void TMemAccessFm::SetViewTitles() {
    const bool byLocation = SelectedView() == AccessView::location;
    chart_->Chart().SetStyle({.title = byLocation ? "Parallel Process Operations" : "Memory Location Access",
                              .bottomTitle = TimeAxisTitle,
                              .leftTitle = byLocation ? "Memory Location" : ProcessAxisTitle,
                              .solidLeftGrid = true});
}

} // namespace vorlan
