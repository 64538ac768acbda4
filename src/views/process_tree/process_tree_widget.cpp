/*
 * Shows a ProcessTree through an item model that looks items up in the process table instead of
 * building an object for each. SetTree replaces the model's tree, then fits the column and expands
 * the levels, both of which depend on the new level counts. A change of the current item is passed
 * on as ProcessSelected. Scrolling and the drawing of branches are overridden, with positions
 * computed from an item's depth and the fixed indent.
 */
#include "views/process_tree/process_tree_widget.h"

#include "widgets/text_conversion.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vorlan {
namespace {

// In pixels. The view's indentation, the column width, the sideways scrolling and the branch
// drawing all have to use this same value.
constexpr int Indent = 19;

} // namespace

/// The internal id of an index is the number of its process.
class ProcessTreeWidget::Model : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    const ProcessTree& Tree() const { return tree_; }
    void SetTree(ProcessTree tree) {
        beginResetModel();
        tree_ = std::move(tree);
        endResetModel();
    }

    const ProcessInfo& ProcessAt(const QModelIndex& index) const {
        return tree_.ProcessInfoTable[index.internalId()];
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (column != 0 || row < 0 || row >= rowCount(parent))
            return {};
        return createIndex(row, 0, parent.isValid() ? ProcessAt(parent).children[row] : 0);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        // Id 0 is the root, which has no parent. An invalid index also has id 0, so it gets the
        // same answer.
        return child.internalId() == 0 ? QModelIndex() : IndexOf(ProcessAt(child).parent);
    }
    int rowCount(const QModelIndex& parent) const override {
        if (!parent.isValid())
            return tree_.order.empty() ? 0 : 1;
        return static_cast<int>(ProcessAt(parent).children.size());
    }
    int columnCount(const QModelIndex& /*parent*/) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole && index.isValid() ? ToQString(ProcessAt(index).Label()) : QVariant();
    }

private:
    // The row of a process is its position among its siblings, which are sorted, so a binary
    // search finds it: among 2, 5 and 9, process 5 has row 1.
    QModelIndex IndexOf(int32_t number) const {
        if (number == 0)
            return createIndex(0, 0);
        const auto& siblings = tree_.ProcessInfoTable[tree_.ProcessInfoTable[number].parent].children;
        return createIndex(std::ranges::lower_bound(siblings, number) - siblings.begin(), 0, number);
    }

    ProcessTree tree_;
};

ProcessTreeWidget::ProcessTreeWidget(const char* objectName) : model_(new Model(this)) {
    setObjectName(objectName);
    setModel(model_);
    setHeaderHidden(true);
    setIndentation(Indent);
    // Lets Qt take the height of one row for all, instead of measuring each of them.
    setUniformRowHeights(true);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void ProcessTreeWidget::SetTree(ProcessTree tree) {
    model_->SetTree(std::move(tree));
    FitColumn();
    // The count is one more than the deepest level, which is enough to open everything. It is 0
    // for an empty tree.
    ShowLevels(static_cast<int>(Tree().levelCounts.size()));
}

const ProcessTree& ProcessTreeWidget::Tree() const {
    return model_->Tree();
}

void ProcessTreeWidget::ShowLevels(int deepest) {
    // The root is made current before anything collapses, so the current item is never one that
    // gets hidden.
    setCurrentIndex(model_->index(0, 0, {}));
    if (deepest <= 0)
        collapseAll();
    else
        expandToDepth(deepest - 1);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

// The column fills the view, or is as wide as the deepest item needs.
void ProcessTreeWidget::FitColumn() {
    const int labelWidth = fontMetrics().horizontalAdvance("10000 ABCDEFGHIJ");
    // Three levels need 3 * 19 = 57 pixels besides the sample label.
    header()->setMinimumSectionSize(static_cast<int>(Tree().levelCounts.size()) * Indent + labelWidth);
}

// Qt scrolls sideways to the start of the column, which is far from the label of a deep item.
void ProcessTreeWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    // Taken before the base class scrolls, as it may move the bar sideways.
    const int position = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    const int left = model_->ProcessAt(index).depth * Indent;
    const int right = left + Indent + sizeHintForIndex(index).width();
    // Moves no further than needed to show the label's end, but never past its start. With depth
    // 10, a label of 80, a view of 200 and the bar at 0, left is 190, right is 289 and the bar
    // goes to 89.
    horizontalScrollBar()->setValue(std::min(left, std::max(position, right - viewport()->width())));
}

void ProcessTreeWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (current.isValid())
        emit ProcessSelected(model_->ProcessAt(current));
}

// Only the item's own button: Qt would draw a piece for each of its ancestors, on the screen or not.
void ProcessTreeWidget::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    if (model_->ProcessAt(index).children.empty())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The rectangle covers the indents of all ancestors, and the item's own button is in the last
    // one. At a width of 76 the left edge moves by 57.
    option.rect = rect.adjusted(rect.width() - Indent, 0, 0, 0);
    option.state |= QStyle::State_Children;
    option.state.setFlag(QStyle::State_Open, isExpanded(index));
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
}

} // namespace vorlan
