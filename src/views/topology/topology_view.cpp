/*
 * Shows one run's topology as text and as a drawing, and highlights the neighbours of a node while
 * the mouse is pressed on it. The load methods fill the assignment, the channel matrix and the
 * summary; ShowTopology then derives the text and layout_ from them, and runs again when the view
 * is switched. LoadAssignment must come before DescribeTopology, because the node labels are taken
 * while the layout is made. The painter reads layout_ and highlighting_ afresh at each repaint, so
 * changing the picture means changing these and updating the scroll box.
 */
#include "views/topology/topology_view.h"

#include "views/topology/neighbours.h"
#include "views/topology/topology_description.h"
#include "widgets/drawing/drawing_box.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"
#include "widgets/guard.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QtMath>

namespace vorlan {
namespace {

constexpr QSize InitialSize(340, 410);
constexpr int FontPixels = 10;
constexpr int ToolBarHeight = 29;
constexpr int ToolBarMargin = 4;
constexpr int ViewButtonWidth = 120;
/// Down to the diameter.
constexpr int MemoLines = 5;
constexpr int MemoMargin = 1;
constexpr QColor MemoColour(255, 255, 189);

QPlainTextEdit* MakeMemo(QWidget* parent) {
    auto* memo = Named("Memo1", new QPlainTextEdit(parent));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->document()->setDocumentMargin(MemoMargin);
    // Rounded up so that a fractional font height does not cut off the last line. With lines of 12
    // pixels and a frame of 1, the memo is 5 * 12 + 2 * (1 + 1) = 64 pixels high.
    const int lineHeight = qCeil(QFontMetricsF(memo->font()).height());
    memo->setFixedHeight(MemoLines * lineHeight + 2 * (MemoMargin + memo->frameWidth()));
    SetPaperColour(*memo, MemoColour);
    return memo;
}

} // namespace

TTopologyFm::TTopologyFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "TopologyFm", {}, {.placement = Placement::centred}), files_(files) {
    // Set before the children are made, because MakeMemo measures the font that the memo inherits
    // from this window.
    SetFontPixels(*this, FontPixels);
    QWidget* toolBar = MakeToolBar();
    DescriptionMemo = MakeMemo(this);
    ScrollBox = new DrawingBox(this);

    auto* column = MakeFlushLayout<QVBoxLayout>(this);
    column->addWidget(toolBar);
    column->addWidget(DescriptionMemo);
    column->addWidget(ScrollBox, 1);
    resize(InitialSize);

    ScrollBox->viewport()->setCursor(Qt::PointingHandCursor);
    // The highlighting is painted second, so it lies over the plain drawing.
    ScrollBox->SetPainter([this](Canvas& canvas) {
        canvas.Paint(layout_.drawing);
        canvas.Paint(highlighting_);
    });
    ConnectGuarded(ScrollBox, &DrawingBox::Pressed, this, [this](QPoint point) { HighlightNodeAt(point); });
    connect(ScrollBox, &DrawingBox::Released, this, [this] { SetHighlighting({}); });
    // The two radio buttons share a parent and so exclude each other. Choosing either one toggles
    // this button, and a single connection redraws once per change.
    ConnectGuarded(processorView_, &QRadioButton::toggled, this, [this] { ShowTopology(); });
}

QWidget* TTopologyFm::MakeToolBar() {
    auto* toolBar = Named("ToolBar1", new QWidget(this));
    toolBar->setFixedHeight(ToolBarHeight);

    processorView_ = Named("ProcessorView1", new QRadioButton("Processor view", toolBar));
    processorView_->setMinimumWidth(ViewButtonWidth);
    processorView_->setChecked(true);
    auto* processView = Named("ProcessView1", new QRadioButton("Process view", toolBar));

    auto* row = new QHBoxLayout(toolBar);
    row->setContentsMargins(ToolBarMargin, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(processorView_);
    row->addWidget(processView);
    row->addStretch();
    return toolBar;
}

void TTopologyFm::ResetView() {
    // Must come before the button is checked below. That may emit toggled and so call
    // ShowTopology, which does nothing without a summary but would otherwise bring the old run
    // back.
    summary_.reset();
    layout_ = {};
    highlighting_.clear();
    processorView_->setChecked(true);
    DescriptionMemo->clear();
    ScrollBox->SetDrawingSize(layout_.size);
}

bool TTopologyFm::LoadAssignment() {
    // The new assignment is stored even when the result is false, so the topology can still be
    // drawn with it.
    assignment_ = NodeAssignment(ReadAssignments(files_));
    return assignment_.IsComplete();
}

void TTopologyFm::LoadChannelMatrix() {
    channels_ = ChannelMatrix(ReadChannelIdents(files_), ReadMessagePairs(files_));
}

void TTopologyFm::DescribeTopology() {
    summary_ = ReadGeneralData(files_);
    ShowTopology();
    // Needs the layout that ShowTopology has just made.
    RevealFirstNode();
}

// The scroll box knows its size only once the window shows.
void TTopologyFm::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the place to which the user has scrolled.
    if (!event->spontaneous())
        RevealFirstNode();
}

void TTopologyFm::ShowTopology() {
    if (!summary_)
        return;
    const NodeView view = processorView_->isChecked() ? NodeView::Processors : NodeView::Processes;
    const TopologyDescription description = Describe(*summary_, view);
    setWindowTitle(description.title);
    DescriptionMemo->setPlainText(description.lines.join('\n'));

    // Kept in step with layout_, since HighlightNodeAt passes both on together.
    topology_ = {summary_->topology, summary_->topologyParam};
    layout_ = LayOut(topology_, [&](int32_t processor) { return assignment_.Label(processor, view); });
    ScrollBox->SetDrawingSize(layout_.size);
    FitToDrawing();
}

void TTopologyFm::FitToDrawing() {
    // Shrinking to no drawing at all would leave no room to read the description.
    if (layout_.size.isEmpty() || isMaximized())
        return;
    // The part of the window over the scroll box. It is taken off the room before fitting and
    // added back after: with a memo of 64 pixels, a room of 1000 by 800 leaves the box 1000 by
    // 707.
    const QSize above(0, ToolBarHeight + DescriptionMemo->height());
    const QSize room = RoomOnScreen(*this);
    resize(ScrollBox->SizeToFit(room - above) + above);
    // A window that has grown where it stands may reach beyond the screen. One not yet shown is placed when
    // it first shows.
    if (isVisible())
        MoveOntoScreen(*this);
}

// The top-left corner of a large circle or 3-D mesh is empty.
void TTopologyFm::RevealFirstNode() {
    if (!layout_.nodes.empty())
        ScrollBox->Reveal(layout_.nodes.front().box);
}

void TTopologyFm::HighlightNodeAt(QPoint point) {
    // A press beside the nodes finds none and changes nothing.
    if (const std::optional<int32_t> node = NodeAt(layout_, point))
        SetHighlighting(HighlightNeighbours(topology_, layout_, channels_, *node));
}

void TTopologyFm::SetHighlighting(Drawing highlighting) {
    highlighting_ = std::move(highlighting);
    // The scroll area paints on its viewport, so it is the viewport that has to be updated.
    ScrollBox->viewport()->update();
}

} // namespace vorlan
