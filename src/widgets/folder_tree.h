// A tree of the file system's folders, from which one is chosen.
#pragma once

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QTreeView>

#include <filesystem>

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
    void RecoverChoice();
    void ScrollToChosen();
    void SetChosen(const QString& path);

    QFileIconProvider icons_; // must outlive the model, whose thread uses it
    QFileSystemModel folders_;
    std::filesystem::path chosen_;
    /// The folders around the chosen one are read in the background, and would push it away as they arrive.
    bool keepChosenInSight_ = false;
    bool removingRows_ = false;
};

} // namespace vorlan
