// Stands where the environment stands: it keeps what the simulator shows, and answers from a queue.
#pragma once

#include "simulator/host.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlan::test {

using Lines = std::vector<std::string>;

/// Begins the line that stands for a box in a transcript.
inline constexpr std::string_view BoxPrefix = "[box] ";

struct RecordingHost : OutputForm, Boxes, MenuSwitches, BusyIndicator, ChannelWatch, CommandWindows {
    using Range = std::pair<int32_t, int32_t>;

    Host AsHost() { return {*this, *this, *this, *this, *this, *this}; }

    /// The lines of the output form and the boxes, in their order. The text of an input box is its prompt.
    Lines transcript;
    vorlan::BoxKind lastBoxKind = vorlan::BoxKind::plain;
    /// For the input boxes. With none left, a box is cancelled.
    std::deque<std::string> answers;

    bool alarmChecked = false;
    bool congestionChecked = false;
    bool profileChecked = false;
    bool breakListShowing = false;
    bool channelRangeChecked = false;

    // What each window was last given.
    std::vector<BreakListRow> breakList;
    std::vector<UtilizationBars> utilizationBars;
    std::optional<Range> overallUtilization;
    std::optional<Range> channelChart;
    std::optional<Range> memAccessChart;
    Lines stackDump;
    int stackRefreshes = 0;

    void AddLine(const std::string& line) override { transcript.push_back(line); }
    void Focus() override {}

    void ShowBox(vorlan::BoxKind kind, const std::string& text) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt) override;

    bool AlarmChecked() const override { return alarmChecked; }
    bool CongestionChecked() const override { return congestionChecked; }
    bool ProfileChecked() const override { return profileChecked; }
    void UncheckAlarm() override { alarmChecked = false; }

    void EngineEntered() override {}
    void EngineLeft() override {}

    // The channel write file holds the same values.
    void ResetWatches(TopologyKind, int32_t) override {}
    void RecordChannelWrite(int32_t, int32_t, const std::string&, const std::string&) override {}

    bool BreakListShowing() const override { return breakListShowing; }
    void ShowBreakList(const std::vector<BreakListRow>& rows) override { breakList = rows; }
    void ShowPercentUtilization(const std::vector<UtilizationBars>& bars) override { utilizationBars = bars; }
    void ShowOverallUtilization(int32_t first, int32_t last) override { overallUtilization = {first, last}; }
    bool ChannelRangeChecked() const override { return channelRangeChecked; }
    void ShowChannelChart(int32_t first, int32_t last) override { channelChart = {first, last}; }
    void ShowMemAccessChart(int32_t low, int32_t high) override { memAccessChart = {low, high}; }
    void RefreshStack() override { ++stackRefreshes; }
    void ShowStackDump(const std::vector<std::string>& lines) override { stackDump = lines; }
};

/// The lines of the output form that are not empty.
Lines PrintedLines(const Lines& transcript);

} // namespace vorlan::test
