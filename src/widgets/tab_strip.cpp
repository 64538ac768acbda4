/*
 * Shows numbered tabs as a horizontal list over a model that holds just a prefix and a count, and
 * makes each caption when asked. The delegate has the style draw every item as a tab. SetTabs
 * changes the count and the current tab silently, while other moves to a valid tab pass through
 * currentChanged and emit TabChosen. The strip's height depends on whether its scroll bar has
 * anything to scroll.
 */
#include "widgets/tab_strip.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionTab>
#include <QStyledItemDelegate>

namespace vorlan {
namespace {

// The height goes into both the size of a tab and that of the strip, which must agree for the tabs
// to fit.
constexpr QSize TabPadding{24, 10};

class TabPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionTab tab;
        // Copies the common part alone: the rectangle, palette and state flags, from which the
        // style tells a selected or hovered tab.
        static_cast<QStyleOption&>(tab) = option;
        tab.text = index.data().toString();
        tab.position = QStyleOptionTab::OnlyOneTab;
        option.widget->style()->drawControl(QStyle::CE_TabBarTab, &tab, painter);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return option.fontMetrics.size(Qt::TextSingleLine, index.data().toString()) + TabPadding;
    }
};

} // namespace

class TabStrip::Model : public QAbstractListModel {
public:
    Model(QString captionPrefix, QObject* parent)
        : QAbstractListModel(parent), captionPrefix_(std::move(captionPrefix)) {}

    void SetCount(int count) {
        beginResetModel();
        count_ = count;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? captionPrefix_ + QString::number(index.row() + 1) : QVariant();
    }

private:
    QString captionPrefix_;
    int count_ = 0;
};

TabStrip::TabStrip(const char* objectName, const QString& captionPrefix, QWidget* parent)
    : QListView(parent), model_(new Model(captionPrefix, this)) {
    setObjectName(objectName);
    setModel(model_);
    setItemDelegate(new TabPainter(this));
    setFlow(LeftToRight);
    setUniformItemSizes(true); // All take the size of the last, which has the longest caption.
    setFrameShape(NoFrame);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setBackgroundRole(QPalette::Window);
    // sizeHint() counts the bar's height when the bar has a range, so the layout must ask again
    // once that changes.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &QWidget::updateGeometry);
}

void TabStrip::SetTabs(int count, int current) {
    // Blocks the strip's own signals, TabChosen among them. The model is another object, so its
    // reset still reaches the view.
    const QSignalBlocker silence(this);
    if (count != Count())
        model_->SetCount(count);
    setCurrentIndex(model_->index(current));
    scrollTo(currentIndex());
}

int TabStrip::Count() const {
    return model_->rowCount({});
}

QSize TabStrip::sizeHint() const {
    const QScrollBar& bar = *horizontalScrollBar();
    const int barHeight = bar.maximum() > 0 ? bar.sizeHint().height() : 0;
    // With a font 16 high this is 26, or 40 with a scroll bar of 14.
    return {0, fontMetrics().height() + TabPadding.height() + barHeight};
}

void TabStrip::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // An index out of range leaves no current tab, and there is then no row to report.
    if (current.isValid())
        emit TabChosen(current.row());
}

// A narrower strip could leave the current tab out of view.
void TabStrip::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    scrollTo(currentIndex());
}

} // namespace vorlan
