// A row of numbered tabs. It copes with hundreds of thousands, where a QTabBar takes quadratic time.
#pragma once

#include <QListView>

namespace vorlan {

class TabStrip : public QListView {
    Q_OBJECT

public:
    /// The tab with index 0 is captioned with the prefix and "1".
    TabStrip(const char* objectName, const QString& captionPrefix, QWidget* parent = nullptr);

    /// Sets how many tabs there are, and brings the current one into view. Emits no signal.
    void SetTabs(int count, int current);
    int Count() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void TabChosen(int index);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    Model* model_;
};

} // namespace vorlan
