// A read-only table of texts, black on white, whose columns the user can resize.
#pragma once

#include <QTableView>

#include <functional>
#include <initializer_list>
#include <vector>

namespace vorlan {

/// Rows and columns count from 0, and do not include the header row or the row titles.
class StringGrid : public QTableView {
    Q_OBJECT

public:
    using CellText = std::function<QString(int row, int column)>;

    explicit StringGrid(const char* objectName, QWidget* parent = nullptr);

    /// Gives the grid a fixed header row, and one column for each title.
    void SetHeader(const QStringList& titles);
    /// Gives the grid a fixed first column; `corner` stands where it meets the header row.
    void SetRowTitles(const QString& corner, const QStringList& titles);

    // Each is the least size: a title or a font that needs more room gets it.
    void SetColumnWidths(std::initializer_list<int> widths);
    void SetRowHeight(int height);

    void SetRows(std::vector<QStringList> rows);
    /// For large tables: only the cells on the screen are asked for. `cellText` must own what it reads.
    void SetCells(int rowCount, CellText cellText);

    const QStringList& Header() const;
    int RowCount() const;
    QStringList Row(int row) const;

private:
    class Model;

    Model* model_;
};

} // namespace vorlan
