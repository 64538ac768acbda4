#include "widgets/folder_tree.h"

#include "widgets/text_conversion.h"

#include <QFileSystemModel>
#include <QHeaderView>

namespace vorlan {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), folders_(new QFileSystemModel(this)) {
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    setModel(folders_);
    setHeaderHidden(true);
    for (int column = 1; column < folders_->columnCount(); ++column)
        hideColumn(column);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // The folders above the chosen one are read in the background, and push it out of sight as they arrive.
    connect(folders_, &QFileSystemModel::layoutChanged, this, [this] {
        if (!hasFocus() || !underMouse())
            scrollTo(currentIndex(), PositionAtCenter);
    });
}

void FolderTree::Choose(const std::filesystem::path& folder) {
    const QString path = QDir::cleanPath(PathText(folder));
    folders_->setRootPath(path);
    const QModelIndex index = folders_->index(path);
    setCurrentIndex(index);
    expand(index);
    scrollTo(index, PositionAtCenter);
    SetChosen(path);
}

void FolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (current.isValid())
        SetChosen(folders_->filePath(current));
}

void FolderTree::SetChosen(const QString& path) {
    chosen_ = ToPath(path);
    emit FolderChosen(path);
}

} // namespace vorlan
