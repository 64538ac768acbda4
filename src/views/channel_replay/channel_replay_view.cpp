/*
 * Builds the replay window and connects its buttons to the replay. The data flows one way: a
 * button changes replay_, ShowReplay brings the time field, the Next button and the drawing's size
 * into line with it, and the painter draws from replay_ whenever the box needs painting. So every
 * change to replay_ must be followed by ShowReplay.
 */
#include "views/channel_replay/channel_replay_view.h"

#include "views/channel_replay/channel_columns.h"
#include "widgets/drawing/drawing_box.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vorlan {
namespace {

constexpr QSize InitialSize(500, 242);
constexpr int BandHeight = 46;
constexpr int BandMargin = 5;
constexpr int ButtonHeight = 35;
/// The boxes of the drawing have a fixed height, so their font has too.
constexpr int DrawingFontPixels = 12;

QPushButton* MakeButton(const char* objectName, const QString& caption) {
    auto* button = Named(objectName, new QPushButton(caption));
    button->setMinimumHeight(ButtonHeight);
    return button;
}

/// White, with black captions whatever the desktop's theme.
QWidget* MakeBand(QLayout* controls) {
    auto* band = Named("Bevel1", new QWidget);
    band->setMinimumHeight(BandHeight);
    // The layout hands its widgets to the band as their parent, which then owns them.
    band->setLayout(controls);
    SetPanelColour(*band, White);
    band->setAutoFillBackground(true);
    return band;
}

} // namespace

TWorkpoolFm::TWorkpoolFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "WorkpoolFm", "Channel Activity Chart", {.placement = Placement::cascaded}),
      files_(files) {
    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(MakeBand(MakeControls()));

    ScrollBox = new DrawingBox(this);
    SetFontPixels(*ScrollBox, DrawingFontPixels);
    // Reads replay_ at the time of painting and holds no copy, so scrolling shows the current
    // step. Passing on the exposed rectangle keeps the cost of a paint down for long queues.
    ScrollBox->SetPainter([this](Canvas& canvas) { canvas.Paint(DrawChannels(replay_, canvas.Exposed())); });
    column->addWidget(ScrollBox, 1);
    resize(InitialSize);
}

QLayout* TWorkpoolFm::MakeControls() {
    NextBtn = MakeButton("NextBtn", "Next");
    NextBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    NextBtn->setLayoutDirection(Qt::RightToLeft); // puts the picture after the caption
    ConnectGuarded(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });

    QPushButton* resetButton = MakeButton("BitBtn1", "Reset");
    ConnectGuarded(resetButton, &QPushButton::clicked, this, [this] { ResetBtnClick(); });

    auto* timeLabel = Named("Label1", new QLabel("Parallel Execution Time:"));
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TimeEdit = MakeReadOnlyField("Edit1");
    TimeEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(BandMargin, BandMargin, BandMargin, BandMargin);
    row->setSpacing(BandMargin);
    row->addWidget(NextBtn);
    row->addWidget(resetButton);
    row->addWidget(timeLabel, 1);
    row->addWidget(TimeEdit);
    return row;
}

void TWorkpoolFm::ResetView() {
    // An empty replay counts as done, which also disables Next, and has no time, which blanks the
    // field.
    replay_ = {};
    ShowReplay();
}

void TWorkpoolFm::RefreshChannelLists() {
    replay_ = LoadChannelLists(files_);
    ShowReplay();
    // Has to follow ShowReplay, which enables the button: Qt gives no focus to a disabled widget.
    // With the focus here, the space bar steps through the replay.
    NextBtn->setFocus();
}

void TWorkpoolFm::NextBtnClick() {
    replay_.Next();
    ShowReplay();
}

void TWorkpoolFm::ResetBtnClick() {
    // Empties the window first, so that if reading the files fails, the old replay is not left
    // standing.
    ResetView();
    RefreshChannelLists();
}

void TWorkpoolFm::ShowReplay() {
    const std::optional<double> time = replay_.ReplayTime();
    TimeEdit->setText(time ? RealText(*time) : QString());
    // Otherwise Reset would get the focus, and one press of the space bar too many would wipe the last step.
    if (replay_.IsDone() && NextBtn->hasFocus())
        ScrollBox->setFocus();
    NextBtn->setEnabled(!replay_.IsDone());
    // The size is computed anew after each step, as queues grow and shrink and circles come and
    // go.
    ScrollBox->SetDrawingSize(ColumnsSize(replay_));
}

} // namespace vorlan
