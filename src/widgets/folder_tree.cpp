#include "widgets/folder_tree.h"

#include "widgets/text_conversion.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vorlan {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
    folders_.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_.setIconProvider(&icons_);
    // Connected before the view is, which moves the current index off a row that is about to go.
    connect(&folders_, &QFileSystemModel::rowsAboutToBeRemoved, this, [this] { removingRows_ = true; });
    connect(&folders_, &QFileSystemModel::rowsRemoved, this, [this] { removingRows_ = false; });
    setModel(&folders_);
    setHeaderHidden(true);
    for (int column = 1; column < folders_.columnCount(); ++column)
        hideColumn(column);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    connect(&folders_, &QFileSystemModel::layoutChanged, this, [this] {
        if (keepChosenInSight_)
            ScrollToChosen();
    });
    const auto leaveViewToUser = [this] { keepChosenInSight_ = false; };
    connect(this, &QTreeView::expanded, this, leaveViewToUser);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, leaveViewToUser);
}

void FolderTree::Choose(const std::filesystem::path& folder) {
    const QString path = QDir::cleanPath(PathText(folder));
    folders_.setRootPath(QDir::rootPath()); // the model sorts only what lies below its root path
    const QModelIndex index = folders_.index(path);
    setCurrentIndex(index);
    expand(index);
    ScrollToChosen();
    keepChosenInSight_ = true;
    SetChosen(path);
}

void FolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    keepChosenInSight_ = false;
    if (removingRows_)
        QMetaObject::invokeMethod(this, &FolderTree::RecoverChoice, Qt::QueuedConnection);
    else if (current.isValid())
        SetChosen(folders_.filePath(current));
}

// A listing that was made just before a new folder takes that folder's row away for a moment.
void FolderTree::RecoverChoice() {
    if (QFileInfo(PathText(chosen_)).isDir())
        Choose(chosen_);
    else if (currentIndex().isValid())
        SetChosen(folders_.filePath(currentIndex()));
}

void FolderTree::ScrollToChosen() {
    scrollTo(currentIndex(), PositionAtCenter);
    // That has centred the whole column sideways, which is as wide as the longest name anywhere in the tree.
    QScrollBar* sideways = horizontalScrollBar();
    sideways->setValue(sideways->value() + visualRect(currentIndex()).left() - viewport()->width() / 2);
}

void FolderTree::SetChosen(const QString& path) {
    chosen_ = ToPath(path);
    emit FolderChosen(path);
}

} // namespace vorlan
