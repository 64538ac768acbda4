// What the simulator asks of the program around it. The environment and the test driver both provide it.
#pragma once

#include "compiler/architecture.h"
#include "compiler/user_interface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan {

/// The check marks of the Parameters menu.
class MenuSwitches {
public:
    virtual ~MenuSwitches() = default;

    virtual bool AlarmChecked() const = 0;
    virtual bool CongestionChecked() const = 0;
    virtual bool ProfileChecked() const = 0;
    virtual void UncheckAlarm() = 0;
};

/// Shows that the engine is at work.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;

    /// The hourglass.
    virtual void EngineEntered() = 0;
    /// The normal cursor; the focus goes to the output form and then to the editor. Must not raise.
    virtual void EngineLeft() = 0;
};

/// Is told of every channel write. It is called in the middle of a run, so it only keeps data.
class ChannelWatch {
public:
    virtual ~ChannelWatch() = default;

    virtual void ResetWatches(TopologyKind topology, int32_t topologyParam) = 0;
    virtual void RecordChannelWrite(int32_t channel, int32_t processor, const std::string& channelName,
                                    const std::string& valueText) = 0;
};

struct BreakListRow {
    std::string breakType;
    std::string name;
    std::string location;

    bool operator==(const BreakListRow&) const = default;
};

/// How busy one processor was, in percent.
struct UtilizationBars {
    int32_t processor = 0;
    int32_t sinceStart = 0;
    int32_t sinceLastBreak = 0;

    bool operator==(const UtilizationBars&) const = default;
};

/// The windows that commands fill. Each Show operation fills its window anew and shows it.
class CommandWindows {
public:
    virtual ~CommandWindows() = default;

    virtual bool BreakListShowing() const = 0;
    virtual void ShowBreakList(const std::vector<BreakListRow>& rows) = 0;
    virtual void ShowPercentUtilization(const std::vector<UtilizationBars>& bars) = 0;
    virtual void ShowOverallUtilization(int32_t firstProcessor, int32_t lastProcessor) = 0;
    /// The "Channel Range" box of the channel communication chart.
    virtual bool ChannelRangeChecked() const = 0;
    /// All channels, unless ChannelRangeChecked().
    virtual void ShowChannelChart(int32_t firstChannel, int32_t lastChannel) = 0;
    virtual void ShowMemAccessChart(int32_t memChartLow, int32_t memChartHigh) = 0;
    /// Refreshes the memory stack view, when it is showing.
    virtual void RefreshStack() = 0;
    /// Replaces the diagnostic text.
    virtual void ShowStackDump(const std::vector<std::string>& lines) = 0;
};

struct Host {
    OutputForm& form;
    Boxes& boxes;
    MenuSwitches& switches;
    BusyIndicator& busy;
    ChannelWatch& watch;
    CommandWindows& windows;
};

} // namespace vorlan
