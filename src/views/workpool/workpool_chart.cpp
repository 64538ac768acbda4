/*
 * Steps through a recorded run and shows the state of its workpools after each step. The presence
 * of replay_ tells whether a replay is under way: the first "Next" creates it, later ones advance
 * it, and "Reset" or closing the window drops it. The tabs draw from the state that the replay
 * hands them.
 */
#include "views/workpool/workpool_chart.h"

#include "views/workpool/workpool_tabs.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlan {
namespace {

constexpr QSize InitialSize{535, 439};
constexpr int PanelWidth = 86;
constexpr int PanelGap = 16;

} // namespace

TWorkFm::TWorkFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "WorkFm", "Workpool Channels and Worker Processes",
                 {.placement = Placement::cascaded}),
      files_(files), tabs_(new WorkpoolTabs(this)), NextBtn(Named("NextBtn", new QPushButton("Next", this))),
      ResetBtn(Named("ResetBtn", new QPushButton("Reset", this))), timeEdit_(MakeReadOnlyField("Edit1")) {
    auto* row = MakeFlushLayout<QHBoxLayout>(this);
    row->addWidget(tabs_, 1);
    row->addWidget(MakePanel());
    // Wide enough for all five tabs where the screen has room; a narrower screen scrolls them.
    resize(InitialSize.expandedTo({sizeHint().width(), 0}));

    ConnectGuarded(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(ResetBtn, &QPushButton::clicked, this, &TWorkFm::ClearWorkCharts);
    connect(this, &ToolWindow::Closed, this, &TWorkFm::ClearWorkCharts);
    // Puts the buttons into their starting state, with "Next" enabled and "Reset" disabled.
    ClearWorkCharts();
}

void TWorkFm::ResetView() {
    replay_.reset();
    tabs_->ResetView();
    timeEdit_->clear();
}

QWidget* TWorkFm::MakePanel() {
    auto* timeLabel = Named("Label2", new QLabel("Current Time:"));
    timeEdit_->setMinimumWidth(PanelWidth);
    timeEdit_->setStyleSheet("background: palette(button); color: palette(button-text)");

    auto* panel = Named("Panel1", new QWidget);
    auto* column = new QVBoxLayout(panel);
    // Adding the buttons to this layout makes the panel their parent in place of the window.
    column->addWidget(NextBtn);
    column->addWidget(ResetBtn);
    column->addSpacing(PanelGap);
    column->addWidget(timeLabel);
    column->addWidget(timeEdit_);
    column->addStretch();
    return panel;
}

void TWorkFm::NextBtnClick() {
    // The first click both starts the replay and takes its first step.
    if (!replay_)
        StartReplay();
    if (!replay_->Step()) {
        timeEdit_->setFocus(); // else it would pass to "Reset", and one more key press lose the last picture
        NextBtn->setEnabled(false);
    }
    // Also runs when Step has returned false, so the final state and its time are shown.
    tabs_->Draw(replay_->State());
    ShowInField(*timeEdit_, RealText(replay_->State().Time()));
}

void TWorkFm::StartReplay() {
    ClearWorkCharts();
    // If this throws, replay_ stays empty and the charts stay cleared, so the next click tries
    // again from the start.
    replay_.emplace(files_);
    tabs_->Begin(replay_->Names());
    // Comes after ClearWorkCharts, which disables the button.
    ResetBtn->setEnabled(true);
}

void TWorkFm::ClearWorkCharts() {
    replay_.reset();
    tabs_->Clear();
    timeEdit_->clear();
    NextBtn->setEnabled(true);
    // The button must be enabled first, as a disabled widget cannot take the focus. Moving the
    // focus before "Reset" is disabled keeps it from passing elsewhere.
    NextBtn->setFocus();
    ResetBtn->setEnabled(false);
}

} // namespace vorlan
