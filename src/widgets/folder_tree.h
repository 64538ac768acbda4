// A tree of the file system's folders, from which one is chosen.
#pragma once

#include <QTreeView>

#include <filesystem>

class QFileSystemModel;

namespace vorlan {

class FolderTree : public QTreeView {
    Q_OBJECT

public:
    explicit FolderTree(QWidget* parent = nullptr);

    /// Selects the folder, opens it and scrolls to it.
    void Choose(const std::filesystem::path& folder);
    const std::filesystem::path& Chosen() const { return chosen_; }

signals:
    void FolderChosen(const QString& path);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void SetChosen(const QString& path);

    QFileSystemModel* folders_;
    std::filesystem::path chosen_;
};

} // namespace vorlan
