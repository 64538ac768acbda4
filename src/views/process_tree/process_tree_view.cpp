/*
 * Builds a window with the process tree on one side and, on the other, the count of processes per
 * level, a field to expand to a level and the details of the selected process. BuildTree reads the
 * run, writes the tree file and hands the tree to the widget, which owns it from then on; the
 * level grid is filled from the widget's copy. Selecting an item, by the user or by the widget
 * itself, emits ProcessSelected, which leads to ShowDetails.
 */
#include "views/process_tree/process_tree_view.h"

#include "platform/number_text.h"
#include "simulator/work_files.h"
#include "views/process_tree/process_tree_widget.h"
#include "widgets/colours.h"
#include "widgets/form_parts.h"
#include "widgets/guard.h"
#include "widgets/string_grid.h"
#include "widgets/text_conversion.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>

namespace vorlan {
namespace {

constexpr int TreeWidth = 210;
constexpr int LevelRowHeight = 22;
constexpr int LevelColumnWidth = 35;
constexpr int LevelEditWidth = 60;
constexpr double SmallPrint = 0.9;

StringGrid* MakeLevelGrid() {
    auto* grid = new StringGrid("StringGrid1");
    grid->SetHeader({});
    grid->SetRowTitles("Level", {"Number of Processes"});
    grid->SetRowHeight(LevelRowHeight);
    // The height is read back from the grid, so the header and the fixed height below follow what
    // the grid really uses.
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    // Wide enough for a count of five digits with some space around it.
    const int countWidth = grid->fontMetrics().horizontalAdvance("00000  ");
    grid->horizontalHeader()->setDefaultSectionSize(std::max(LevelColumnWidth, countWidth));
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width hint is ignored, so a tree with many levels makes the grid scroll sideways instead
    // of widening the window.
    grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Room for the header and the single row of counts, the frame on both sides and the horizontal
    // scroll bar. With rows of 22 and a frame of 1 that is 46 plus the scroll bar.
    grid->setFixedHeight(2 * (rowHeight + grid->frameWidth()) +
                         grid->horizontalScrollBar()->sizeHint().height());
    return grid;
}

QLabel* MakeHint() {
    QLabel* hint = MakeColouredLabel(
        "Label6", "Click on a tree item to view more details on the corresponding process.", Navy);
    QFont font = hint->font();
    font.setPointSizeF(font.pointSizeF() * SmallPrint);
    hint->setFont(font);
    hint->setWordWrap(true);
    return hint;
}

QLineEdit* AddField(QFormLayout& form, QLabel* label, const char* objectName) {
    QLineEdit* field = MakeReadOnlyField(objectName);
    form.addRow(label, field);
    return field;
}

} // namespace

// The window keeps a reference to the files, which must outlive it. The tree stays empty until
// BuildTree is called.
TProcTreeFm::TProcTreeFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "ProcTreeFm", "Process Creation TreeView", {.placement = Placement::cascaded}),
      files_(files), tree_(new ProcessTreeWidget("TreeView1")), levelGrid_(MakeLevelGrid()) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // Connected before any tree is set, so the selection of the root by SetTree already fills the
    // details.
    connect(tree_, &ProcessTreeWidget::ProcessSelected, this, &TProcTreeFm::ShowDetails);

    // A deep tree needs width for its indents, so the tree takes what the window gains: the details need no
    // more than they have. The user moves the boundary to see more levels of the grid at once.
    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins({});
    column->addWidget(levelGrid_);
    column->addLayout(MakeExpandRow());
    column->addWidget(MakeInfoBox());
    column->addStretch();
    // On a low screen the details scroll, and the tree keeps its height.
    QScrollArea* sideScroller = MakeColumnScroller(side);
    auto* splitter = Named("Splitter1", new QSplitter);
    // Neither side can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tree_);
    splitter->addWidget(sideScroller);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    new QHBoxLayout(this);
    layout()->addWidget(splitter);
    // It opens as it always has, with the tree at its least width, and grows from there.
    splitter->setSizes({TreeWidth, sideScroller->sizeHint().width()});
    // The scroller would ask for less than the details need, being ready to scroll them.
    QSize first = sizeHint() - QSize(std::max(0, tree_->sizeHint().width() - TreeWidth), 0);
    const QMargins margins = layout()->contentsMargins();
    // The details lie inside the window's layout, so its margins come on top of their height.
    first.setHeight(std::max(first.height(), side->sizeHint().height() + margins.top() + margins.bottom()));
    resize(first);
}

QLayout* TProcTreeFm::MakeExpandRow() {
    auto* label = Named("Label8", new QLabel("Level: "));
    expandLevelEdit_ = Named("Edit7", new QLineEdit);
    expandLevelEdit_->setFixedWidth(LevelEditWidth);
    auto* button = Named("ExpandBtn", new QPushButton("Expand"));
    SetDefaultButton(button);
    ConnectGuarded(button, &QPushButton::clicked, this, [this] { ExpandBtnClick(); });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(expandLevelEdit_);
    row->addWidget(button);
    row->addStretch();
    return row;
}

QWidget* TProcTreeFm::MakeInfoBox() {
    auto* box = Named("GroupBox1", new QGroupBox("Process Info"));
    auto* form = new QFormLayout(box);
    // A row with a single widget spans both the label and the field column.
    form->addRow(MakeHint());
    numberEdit_ = AddField(*form, new QLabel("Process Number:"), "Edit1");
    nameEdit_ = AddField(*form, new QLabel("Process Name:"), "Edit2");
    creationEdit_ = AddField(*form, new QLabel("Time of Creation:"), "Edit3");
    terminationEdit_ = AddField(*form, new QLabel("Time of Termination:"), "Edit8");
    granularityEdit_ = AddField(*form, new QLabel("Process Granularity:"), "Edit9");
    parentEdit_ = AddField(*form, new QLabel("Parent Process:"), "Edit4");
    processorEdit_ = AddField(*form, new QLabel("Assigned on Processor:"), "Edit5");
    totalEdit_ = AddField(*form, MakeColouredLabel("TotalLabel", "Total Processes: ", Blue), "Edit6");
    // A small window would otherwise squeeze the wrapped hint into the field below it.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return box;
}

// Reading and writing come first because they can raise, and nothing on the screen has changed by
// then.
void TProcTreeFm::BuildTree() {
    ProcessTree tree = ReadProcessTree(files_);
    WriteTreeFile(tree, files_.InTempDir(TreeFileName));
    // The field gets the depth of the last process in depth-first order. When 0 has the children 1
    // and 2, and 1 has the child 3, the order is 0, 1, 3, 2 and the text is 1. The order has at
    // least the root, so back() is valid here. This must precede the move of the tree.
    expandLevelEdit_->setText(QString::number(tree.ProcessInfoTable[tree.order.back()].depth));
    tree_->SetTree(std::move(tree));
    // Reads the tree back from the widget, so it has to follow SetTree.
    FillLevelGrid();
}

void TProcTreeFm::ClearTree() {
    // An empty tree has no root to select, so no ProcessSelected comes and the details keep their
    // texts.
    tree_->SetTree({});
}

void TProcTreeFm::FillLevelGrid() {
    QStringList levels;
    QStringList counts;
    for (const int32_t count : tree_->Tree().levelCounts) {
        // The size before the append is the number of the level, so the titles start at 0.
        levels << QString::number(levels.size());
        counts << QString::number(count);
    }
    levelGrid_->SetHeader(levels);
    levelGrid_->SetRows({counts});
    // This is the count from the run summary, which can exceed the sum of the level counts, as
    // processes that do not descend from the root are not in the tree.
    totalEdit_->setText(QString::number(tree_->Tree().total));
}

// Also runs when the widget selects the root by itself. A time for which the run has no event is
// still the 0 that ProcessInfo starts with.
void TProcTreeFm::ShowDetails(const ProcessInfo& process) {
    numberEdit_->setText(QString::number(process.number));
    ShowInField(*nameEdit_, ToQString(process.name));
    ShowInField(*creationEdit_, RealText(process.creationTime));
    ShowInField(*terminationEdit_, RealText(process.terminationTime));
    ShowInField(*granularityEdit_, RealText(process.granularity));
    parentEdit_->setText(QString::number(process.parent));
    processorEdit_->setText(QString::number(process.processor));
}

void TProcTreeFm::ExpandBtnClick() {
    // ShowLevels selects the root, so the details change to process 0. The text is converted
    // first: if that raises, the tree stays as it was.
    tree_->ShowLevels(TextToInt(expandLevelEdit_->text().toStdString()));
    expandLevelEdit_->setFocus();
    // With the text selected, the next level that is typed replaces it.
    expandLevelEdit_->selectAll();
}

} // namespace vorlan
