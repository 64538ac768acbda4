/*
 * Builds a tool window around a single three-column grid and refills that grid from a vector of
 * rows. The constructor sets the header and the sizes once; SetRows then replaces the contents as
 * a whole, so a caller passes the complete list each time.
 */
#include "environment/dialogs/break_list.h"

#include "widgets/form_style.h"
#include "widgets/string_grid.h"
#include "widgets/text_conversion.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr int ColumnWidth = 220;
constexpr int RowHeight = 20;
constexpr QSize InitialSize(720, 240);

} // namespace

TBreakFm::TBreakFm(QWidget* mainWindow)
    : ToolWindow(mainWindow, "BreakFm", "Breakpoint List", {.placement = Placement::centred}),
      grid_(new StringGrid("StringGrid1")) {
    grid_->SetHeader({"Break Type", "Name", "Location"});
    grid_->SetColumnWidths({ColumnWidth, ColumnWidth, ColumnWidth});
    grid_->SetRowHeight(RowHeight);
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* layout = MakeFlushLayout<QVBoxLayout>(this);
    layout->addWidget(grid_);
    resize(InitialSize);
}

void TBreakFm::SetRows(const std::vector<BreakListRow>& rows) {
    std::vector<QStringList> cells;
    cells.reserve(rows.size() + 1);
    for (const BreakListRow& row : rows)
        cells.push_back({ToQString(row.breakType), ToQString(row.name), ToQString(row.location)});
    // One empty string for each column of the header. Two entries thus give three rows, which is
    // why the reservation above adds one.
    cells.emplace_back(grid_->Header().size());
    grid_->SetRows(std::move(cells));
}

} // namespace vorlan
