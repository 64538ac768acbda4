/*
 * Shows the recorded channel writes in a grid with a tab for each page. Recording only changes
 * watches_, and the widgets catch up when Refresh finds a revision other than the one last shown.
 * Choosing a tab calls ShowPage directly, which fetches that page anew.
 */
#include "views/channel_watch/channel_watch_view.h"

#include "widgets/form_style.h"
#include "widgets/guard.h"
#include "widgets/string_grid.h"
#include "widgets/tab_strip.h"
#include "widgets/text_conversion.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr QSize InitialSize{580, 340};
constexpr int FontPoints = 8;
constexpr int ColumnWidth = 130;
constexpr int RowHeight = 30;
constexpr int HeaderHeight = 15;

} // namespace

TChanWatchFm::TChanWatchFm(QWidget* mainWindow)
    : ToolWindow(mainWindow, "ChanWatchFm", "Processor Channel Watches during Writes",
                 {.placement = Placement::cascaded}),
      tabs_(new TabStrip("PageControl1", "Pg: ")), grid_(new StringGrid("WatchGrid")) {
    ConnectGuarded(tabs_, &TabStrip::TabChosen, this, [this](int index) { ShowPage(index); });

    grid_->setFont(QFont("Arial", FontPoints));
    grid_->SetRowHeight(RowHeight);
    grid_->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    grid_->horizontalHeader()->setFixedHeight(HeaderHeight);

    auto* layout = MakeFlushLayout<QVBoxLayout>(this);
    layout->addWidget(tabs_);
    layout->addWidget(grid_);
    resize(InitialSize);
}

void TChanWatchFm::Refresh() {
    if (!isVisible() || shownRevision_ == watches_.Revision())
        return;
    tabs_->SetTabs(watches_.PageCount(), watches_.ActivePage());
    ShowPage(watches_.ActivePage());
    // Noted last, so that if showing the page fails, the next refresh tries again.
    shownRevision_ = watches_.Revision();
}

void TChanWatchFm::ClearPages() {
    watches_.ClearPages();
    Refresh();
}

void TChanWatchFm::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Qt already reports the window as visible here, so Refresh does not turn back and shows what
    // was recorded while it was hidden.
    Guarded(parentWidget(), [this] { Refresh(); });
}

void TChanWatchFm::ShowPage(int index) {
    WatchPage page = watches_.Page(index);
    const int rowCount = page.rowCount;
    // The header row is blank: it is there to resize the columns by.
    grid_->SetHeader(QStringList(page.columnCount));
    // The callback owns the page, so the grid can ask for cells after this method has returned and
    // whatever is recorded meanwhile.
    grid_->SetCells(rowCount, [page = std::move(page)](int row, int column) {
        return ToQString(page.Cell(row, column));
    });
}

} // namespace vorlan
