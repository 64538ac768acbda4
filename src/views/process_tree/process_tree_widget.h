// The tree view of a ProcessTree, made to cope with one that is thousands of levels deep.
#pragma once

#include "views/process_tree/process_tree_model.h"

#include <QTreeView>

namespace vorlan {

class ProcessTreeWidget : public QTreeView {
    Q_OBJECT

public:
    explicit ProcessTreeWidget(const char* objectName);

    /// Shows all levels. An empty ProcessTree leaves no item.
    void SetTree(ProcessTree tree);
    const ProcessTree& Tree() const;

    /// Makes the levels 0 to `deepest` visible, and selects the root.
    void ShowLevels(int deepest);

    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

signals:
    void ProcessSelected(const vorlan::ProcessInfo& process);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    class Model;

    void FitColumn();

    Model* model_;
};

} // namespace vorlan
