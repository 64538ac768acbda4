// Owns the chart and view windows, and fills those that the dispatcher asks for.
#pragma once

#include "simulator/host.h"

#include <memory>

class QWidget;

namespace vorlan {

struct Session;
struct Views;

class ViewWindows final : public CommandWindows {
public:
    ViewWindows(Session& session, QWidget* mainWindow);
    ~ViewWindows() override;

    /// The windows themselves, declared in views.h.
    Views& All() { return *views_; }

    /// Where a run records its channel writes.
    ChannelWatch& Watches();
    /// Brings the channel watch view up to date. Call it whenever the engine has stopped.
    void RefreshWatches();
    void CloseMemoryStack();
    /// Closes the charts that are showing, and empties most of them.
    void CloseAllCharts();

    bool BreakListShowing() const override;
    void ShowBreakList(const std::vector<BreakListRow>& rows) override;
    void ShowPercentUtilization(const std::vector<UtilizationBars>& bars) override;
    void ShowOverallUtilization(int32_t firstProcessor, int32_t lastProcessor) override;
    bool ChannelRangeChecked() const override;
    void ShowChannelChart(int32_t firstChannel, int32_t lastChannel) override;
    void ShowMemAccessChart(int32_t memChartLow, int32_t memChartHigh) override;
    void RefreshStack() override;
    void ShowStackDump(const std::vector<std::string>& lines) override;

private:
    std::unique_ptr<Views> views_;
};

} // namespace vorlan
