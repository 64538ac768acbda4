// The window that shows, page by page, what each processor has written into channels.
#pragma once

#include "views/channel_watch/channel_watch_model.h"
#include "widgets/tool_window.h"

namespace vorlan {

class StringGrid;
class TabStrip;

/// The grid shows a copy of one page, so a repaint in the middle of a run never sees the watches change.
class TChanWatchFm : public ToolWindow {
public:
    explicit TChanWatchFm(QWidget* mainWindow);

    /// Where a run records its writes. That touches no widget.
    ChannelWatch& Watches() { return watches_; }

    /// If anything was recorded since the last time, shows the page of the latest write. A hidden window
    /// puts this off until it is shown.
    void Refresh();
    void ClearPages();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage(int index);

    ChannelWatches watches_;
    uint64_t shownRevision_ = 0;
    TabStrip* tabs_;
    StringGrid* grid_;
};

} // namespace vorlan
