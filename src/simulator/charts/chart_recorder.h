// Writes the chart data files of a run. Records are buffered until CompleteFiles.
#pragma once

#include "compiler/program_tables.h"
#include "platform/output_file.h"
#include "simulator/charts/chart_files.h"
#include "simulator/charts/chart_records.h"
#include "simulator/machine/machine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

struct MemoryRange {
    int32_t from = 0;
    int32_t to = 0;
};

class ChartRecorder {
public:
    explicit ChartRecorder(ChartFiles& files) : files_(files) {}

    /// Back to the defaults, with no chart file left that could pass for the new program's.
    void ForgetProgram();
    /// Empties the files that a run appends to, except the profile.
    void CreateRunFiles();
    /// Starts a new profile, whose first line is the step.
    void CreateProfileFile(int32_t step);
    /// Records the accesses to these locations from now on, into an emptied file.
    void AcceptMemoryRange(MemoryRange range);
    void ForgetMemoryRange() { memoryRange_.reset(); }
    bool RecordsMemory() const { return memoryRange_.has_value(); }

    /// Writes out all that is buffered.
    void CompleteFiles();
    /// Rewrites the channel names, the run summary, the speeds and the utilization, as at every stop.
    void WriteStopFiles(const ProgramTables& tables, const Machine& machine);

    /// Records the processes whose state has changed since the last call, in ring order.
    void RecordProcessStates(Machine& machine);
    /// For a run that is ended early: a last record for each unfinished process, to end its line.
    void RecordFinalStates(const Machine& machine);
    void RecordProcessEvent(const ProgramTables& tables, const Machine& machine, const ProcessRecord& process,
                            ProcessEventKind kind, double time);
    void RecordAssignment(int32_t processor, int32_t process, double clock);
    void WriteProfileSample(const ProfileSample& sample);
    void RecordMemAccess(int32_t location, int32_t process, AccessKind kind, double time);
    void RecordChannelEvent(const ChannelWriteRecord& record);
    void RecordChannelEvent(const ChannelReadRecord& record);
    void RecordWorkpoolEvent(const WorkpoolEventHead& head, const Machine& machine);

    /// Names the channel after the main program's variable at the address, unless it has a name.
    void IdentifyChannel(const ProgramTables& tables, int32_t channel, int32_t address);
    const std::string& ChannelName(int32_t channel) const { return ChannelNameTable[channel].name; }

    /// The highest channel number that has been written or read since the last clean compile.
    int32_t ChannelCount = 0;
    // The bounds of the memory access chart.
    int32_t MemChartLow = DefaultMemChart.from;
    int32_t MemChartHigh = DefaultMemChart.to;

private:
    static constexpr MemoryRange DefaultMemChart{FrameHeaderSize, FrameHeaderSize + 999};

    struct RecordedState {
        ProcessState state = ProcessState::procTerminated;
        double time = -1;
    };

    OutputFile& Create(ChartFile file);
    OutputFile& Appending(ChartFile file);
    void CreateMemAccessFile();
    void RecordStateChange(const ProcessRecord& process, double& time);
    void RecordState(const ProcessRecord& process, double time);
    void UpdateLiveProcess(const ProcessRecord& process);

    ChartFiles& files_;
    std::array<OutputFile, ChartFileNames.size()> open_;
    std::optional<MemoryRange> memoryRange_;
    std::vector<ChannelIdentRecord> ChannelNameTable; // by channel number
    std::vector<RecordedState> ActivityStateTable;    // by process number
    LiveProcessText live_;
    bool liveIsStale_ = true; // a process has ended since live_ was built
};

} // namespace vorlan
