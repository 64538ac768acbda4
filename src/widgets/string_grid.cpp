/*
 * Feeds a table view from one Content record held by a private model. The setters edit that record
 * through Model::Change, which wraps each edit in a model reset, so the view drops what it knew
 * and asks again. Cell texts are not stored as such: data() calls the stored function whenever a
 * cell is asked for, and Row() reads by the same way. The column count is the number of header
 * titles, so rows given before SetHeader show nothing until it is called.
 */
#include "widgets/string_grid.h"

#include "widgets/colours.h"
#include "widgets/form_style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vorlan {
namespace {

constexpr int DefaultRowHeight = 20;
// Serves both as the left inset of the corner label and as the room that a row keeps beyond its
// font.
constexpr int TextMargin = 3;

/// Every cell below the header is drawn black on white: neither the current cell nor a chosen one stands out.
class PlainCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    }
};

} // namespace

class StringGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    struct Content {
        QStringList header;
        QStringList rowTitles;
        int rowCount = 0;
        // Empty at first; as rowCount is then 0, no valid index exists and data() does not reach
        // the call.
        CellText cellText;
    };

    const Content& Shown() const { return content_; }

    /// Lets the views know that everything has changed.
    void Change(const std::function<void(Content&)>& change) {
        // The edit must lie between the two reset calls, or the view would go on using indexes and
        // sections for the old counts.
        beginResetModel();
        change(content_);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no children. An answer other than 0 would turn
        // the table into a tree.
        return parent.isValid() ? 0 : content_.rowCount;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : content_.header.size();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return content_.cellText(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // value() gives an empty text past the end, so rows beyond the last title get a blank one.
        return (orientation == Qt::Horizontal ? content_.header : content_.rowTitles).value(section);
    }

private:
    Content content_;
};

StringGrid::StringGrid(const char* objectName, QWidget* parent)
    : QTableView(parent), model_(new Model(this)) {
    setObjectName(objectName);
    setModel(model_);
    setSelectionMode(NoSelection);
    setItemDelegate(new PlainCells(this));
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // Both headers stay hidden until SetHeader or SetRowTitles fills them and shows them.
        header->hide();
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    SetRowHeight(DefaultRowHeight);

    SetPaperColour(*this, White);
}

void StringGrid::SetHeader(const QStringList& titles) {
    model_->Change([&](Model::Content& content) { content.header = titles; });
    horizontalHeader()->show();
}

void StringGrid::SetRowTitles(const QString& corner, const QStringList& titles) {
    model_->Change([&](Model::Content& content) { content.rowTitles = titles; });
    verticalHeader()->show();

    // A table view's corner is a button that shows no text, so a label is laid over it.
    auto* button = findChild<QAbstractButton*>();
    // The layout below makes the label a child of the button, so a second call finds it here and
    // changes just its text.
    auto* label = button->findChild<QLabel*>();
    if (!label) {
        label = new QLabel;
        auto* layout = new QHBoxLayout(button);
        layout->setContentsMargins(TextMargin, 0, 0, 0);
        layout->addWidget(label);
        // The constructor disabled the corner button, which would grey out the label inside it.
        // Enabled again, it must ignore the mouse so that it cannot be pressed.
        button->setEnabled(true);
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    label->setText(corner);
}

void StringGrid::SetColumnWidths(std::initializer_list<int> widths) {
    int column = 0;
    for (const int width : widths) {
        // With a width of 40 and a title that needs 65, the column gets 65. The columns must exist
        // by now, so SetHeader comes first.
        setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
        ++column;
    }
}

void StringGrid::SetRowHeight(int height) {
    // With a font 19 high, a height of 20 becomes 22, which is 19 plus the margin.
    verticalHeader()->setDefaultSectionSize(std::max(height, fontMetrics().height() + TextMargin));
}

void StringGrid::SetRows(std::vector<QStringList> rows) {
    const int rowCount = static_cast<int>(rows.size());
    // The function takes over the rows, so they live as long as the model holds it; the count is
    // read before the move empties them. A row shorter than the header gives empty texts for its
    // missing cells.
    SetCells(rowCount, [rows = std::move(rows)](int row, int column) { return rows[row].value(column); });
}

void StringGrid::SetCells(int rowCount, CellText cellText) {
    model_->Change([&](Model::Content& content) {
        content.rowCount = rowCount;
        content.cellText = std::move(cellText);
    });
}

const QStringList& StringGrid::Header() const {
    return model_->Shown().header;
}

int StringGrid::RowCount() const {
    return model_->Shown().rowCount;
}

// A row out of range yields invalid indexes, and so an empty text for each column.
QStringList StringGrid::Row(int row) const {
    QStringList cells;
    for (int column = 0; column < Header().size(); ++column)
        cells << model_->index(row, column).data().toString();
    return cells;
}

} // namespace vorlan
