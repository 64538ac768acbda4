/*
 * Turns what happens in a simulated run into records in the chart data files. CreateRunFiles must
 * come first, as it sizes the tables by process and channel number that later calls index without
 * a check. During the run the Record methods append through Appending, which opens a file at its
 * first record, and at a stop WriteStopFiles rewrites the summaries and closes everything. The
 * state table keeps unchanged states from being written twice, and the live process list is
 * updated in place until a process ends, when it is rebuilt from the ring.
 */
#include "simulator/charts/chart_recorder.h"

#include "platform/arithmetic.h"
#include "platform/error.h"
#include "platform/text.h"
#include "simulator/charts/channel_naming.h"
#include "simulator/machine/frame.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vorlan {
namespace {

// Rounds toward zero to a multiple of ten: 47 becomes 40.
double TruncToTen(double time) {
    return std::trunc(time / 10) * 10;
}

// In the file a routine's name is trimmed, but the program's keeps its padding.
std::string EventName(const ProgramTables& tables, const Machine& machine, const ProcessRecord& process) {
    const std::string& name = RoutineName(tables, machine, InnermostFrame(process));
    // Compares addresses, not text, so a routine that merely has the same name as the program is
    // still trimmed.
    const bool inMainProgram = &name == &tables.ProgramName;
    return inMainProgram ? name : std::string(Trim(name));
}

} // namespace

// The only place that sets ChannelCount back to 0; a new run of the same program keeps the count.
void ChartRecorder::ForgetProgram() {
    ChannelCount = 0;
    MemChartLow = DefaultMemChart.from;
    MemChartHigh = DefaultMemChart.to;
    ForgetMemoryRange();
    files_.BindAllToTempDir();
    for (const std::string_view name : ChartFileNames)
        files_.RemoveFromTempDir(name);
}

void ChartRecorder::CreateRunFiles() {
    // The tables have one entry more than the limit, so that numbers index them directly. A fresh
    // state entry reads as terminated at time -1, so a process's first live state counts as a
    // change.
    ActivityStateTable.assign(ProcessLimit + 1, {});
    ChannelNameTable.assign(ChannelLimit + 1, {});
    // Gives even a channel that is never identified its right number in the file, with address -1
    // and an empty name.
    for (int32_t channel = 1; channel <= ChannelLimit; ++channel)
        ChannelNameTable[channel].channel = channel;
    liveIsStale_ = true;

    files_.BindAllToTempDir();
    for (const ChartFile file :
         {ChartFile::GenDataFile, ChartFile::ActivityFile, ChartFile::ProcessEventFile,
          ChartFile::ChannelWriteFile, ChartFile::ChannelReadFile, ChartFile::ChannelIdentFile,
          ChartFile::AssignmentFile, ChartFile::WorkpoolFile})
        Create(file).Close();
    CreateMemAccessFile();
}

void ChartRecorder::CreateProfileFile(int32_t step) {
    OutputFile& file = Create(ChartFile::ProfileFile);
    WriteProfileStep(file, step);
    file.Close();
}

void ChartRecorder::AcceptMemoryRange(MemoryRange range) {
    memoryRange_ = range;
    CreateMemAccessFile();
}

void ChartRecorder::CreateMemAccessFile() {
    constexpr int32_t LeastChartSpan = 10;
    Create(ChartFile::MemAccessFile).Close();
    // The lower bound only moves up here, and the upper one starts 10 above it: with a low of 100
    // and a range from 200, the chart spans 200 to 210 until RecordMemAccess meets a higher
    // location.
    if (memoryRange_)
        MemChartLow = std::max(MemChartLow, memoryRange_->from);
    // Widened to 64 bits before the addition, which could otherwise overflow near the top of
    // int32_t.
    MemChartHigh = Saturate(int64_t{MemChartLow} + LeastChartSpan);
}

OutputFile& ChartRecorder::Create(ChartFile file) {
    OutputFile& output = open_[static_cast<size_t>(file)];
    output.Create(files_.TempFile(file));
    // Bound only once the file has been created, so if that throws, readers keep their former
    // binding.
    files_.BindToTempDir(file);
    return output;
}

OutputFile& ChartRecorder::Appending(ChartFile file) {
    OutputFile& output = open_[static_cast<size_t>(file)];
    if (!output.IsOpen()) {
        output.Append(files_.TempFile(file));
        // Done only on opening, not at every record: once a run writes again, readers must not mix
        // its files with those of a saved folder.
        files_.BindAllToTempDir();
    }
    return output;
}

void ChartRecorder::CompleteFiles() {
    // Every file is closed even when one fails, so that the next run starts afresh.
    std::exception_ptr failure;
    // Where several files fail, the error raised at the end is that of the last one.
    for (OutputFile& file : open_) {
        try {
            file.Close();
        } catch (const FileError&) {
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void ChartRecorder::WriteStopFiles(const ProgramTables& tables, const Machine& machine) {
    files_.BindAllToTempDir();
    OutputFile& names = Create(ChartFile::ChannelIdentFile);
    // The count starts at 0, so without any channel traffic the file is left empty.
    for (int32_t channel = 1; channel <= ChannelCount; ++channel)
        WriteRecord(names, ChannelNameTable[channel]);

    WriteRecord(Create(ChartFile::GenDataFile), GeneralData{.seqTime = machine.SeqTime,
                                                            .parallelTime = machine.MainProcess().time,
                                                            .processorsUsed = machine.ProcessorsUsed,
                                                            .processCount = machine.ProcessCount,
                                                            .topology = tables.Topology,
                                                            .topologyParam = tables.TopologyParam,
                                                            .memChartLow = MemChartLow,
                                                            .memChartHigh = MemChartHigh,
                                                            .initOverhead = machine.InitOverhead,
                                                            .channelCount = ChannelCount});

    OutputFile& speeds = Create(ChartFile::SpeedFile);
    OutputFile& utilization = Create(ChartFile::UtilizationFile);
    for (int32_t number = 0; number < MaxProcessors; ++number) {
        const ProcessorRecord& processor = machine.ProcessorTable[number];
        // Processors that were not used get no line in either file.
        if (processor.WasUsed()) {
            WriteRecord(speeds, SpeedRecord{number, processor.speed});
            WriteRecord(utilization, UtilizationRecord{number, Percent(processor.virtime, machine.Clock)});
        }
    }
    // Also closes the event files that the run has been appending to, so the next record of each
    // reopens its file.
    CompleteFiles();
}

void ChartRecorder::RecordProcessStates(Machine& machine) {
    std::vector<ProcessRecord*>& noted = machine.NotedProcesses;
    // Processes are noted in the order of their changes; sorting by number fixes the order in
    // which delays are handed out below.
    std::ranges::sort(noted, {}, &ProcessRecord::id);
    // Shared by the whole pass and passed by reference, so RecordStateChange can push it past the
    // clock. The next call starts from the clock again.
    double time = machine.Clock;
    for (ProcessRecord* const process : noted) {
        // The flag is cleared together with the list, so that the two agree after the pass.
        process->stateNoted = false;
        UpdateLiveProcess(*process);
        RecordStateChange(*process, time);
    }
    noted.clear();
}

void ChartRecorder::RecordFinalStates(const Machine& machine) {
    files_.BindAllToTempDir();
    double time = machine.Clock;
    for (const ProcessRecord& process : machine.ProcessRing) {
        RecordStateChange(process, time);
        // Skips a process whose change was written just above at this very time. One unchanged
        // since 300 gets a second record of the same state at a clock of 500, which carries its
        // line to the end.
        if (!process.IsTerminated() && ActivityStateTable[process.id].time != time)
            RecordState(process, time);
    }
}

// Two changes at one instant would hide each other in the chart, so the second is written a little later;
// and so is all that follows it in this pass, which keeps the pass in order.
void ChartRecorder::RecordStateChange(const ProcessRecord& process, double& time) {
    constexpr double SecondChangeDelay = 5;
    const RecordedState& last = ActivityStateTable[process.id];
    if (last.state == process.state)
        return;
    // A process recorded as ready at 500 and found running at 500 is written at 505, and the
    // processes after it in the pass are then written at 505 or later.
    if (last.time == time)
        time += SecondChangeDelay;
    RecordState(process, time);
}

void ChartRecorder::RecordState(const ProcessRecord& process, double time) {
    ActivityStateTable[process.id] = {process.state, time};
    WriteRecord(Appending(ChartFile::ActivityFile), ProcessStateEvent{process.id, process.state, time});
}

void ChartRecorder::RecordProcessEvent(const ProgramTables& tables, const Machine& machine,
                                       const ProcessRecord& process, ProcessEventKind kind, double time) {
    // Only a creation looks up a routine name, from the innermost frame at that moment; the other
    // kinds carry "*".
    const std::string name = kind == ProcessEventKind::creation ? EventName(tables, machine, process) : "*";
    WriteRecord(Appending(ChartFile::ProcessEventFile),
                ProcessEvent{.kind = kind,
                             .process = process.id,
                             .parent = process.parent != nullptr ? process.parent->id : NoParent,
                             .processor = process.processor,
                             .time = kind == ProcessEventKind::runTime ? TruncToTen(time) : time,
                             .name = name});
}

void ChartRecorder::RecordAssignment(int32_t processor, int32_t process, double clock) {
    WriteRecord(Appending(ChartFile::AssignmentFile),
                AssignmentEvent{static_cast<uint16_t>(processor), process, clock + ClockTick});
}

void ChartRecorder::WriteProfileSample(const ProfileSample& sample) {
    WriteRecord(Appending(ChartFile::ProfileFile), sample);
}

void ChartRecorder::RecordMemAccess(int32_t location, int32_t process, AccessKind kind, double time) {
    // Both ends of the range are included, and without a range nothing is recorded.
    if (!memoryRange_ || location < memoryRange_->from || location > memoryRange_->to)
        return;
    MemChartHigh = std::max(MemChartHigh, location);
    // Rounds to a whole number in the current rounding mode; by default halves go to the even
    // neighbour, so 2.5 becomes 2.
    WriteRecord(Appending(ChartFile::MemAccessFile),
                MemoryAccessEvent{location, process, std::nearbyint(time), kind});
}

void ChartRecorder::RecordChannelEvent(const ChannelWriteRecord& record) {
    ChannelCount = std::max(ChannelCount, record.channel);
    WriteRecord(Appending(ChartFile::ChannelWriteFile), record);
}

void ChartRecorder::RecordChannelEvent(const ChannelReadRecord& record) {
    ChannelCount = std::max(ChannelCount, record.channel);
    WriteRecord(Appending(ChartFile::ChannelReadFile), record);
}

void ChartRecorder::RecordWorkpoolEvent(const WorkpoolEventHead& head, const Machine& machine) {
    // Takes in changes that RecordProcessStates has not handled yet. The noted list is left as it
    // is, because that method still has to write those changes to the activity file.
    for (const ProcessRecord* const process : machine.NotedProcesses)
        UpdateLiveProcess(*process);
    // Checked after the loop above, since a noted process that has ended makes the list stale.
    // Rebuilding walks the whole ring, so it is put off until a line needs the list.
    if (liveIsStale_) {
        live_.Clear();
        for (const ProcessRecord& process : machine.ProcessRing) {
            if (!process.IsTerminated())
                live_.Add({process.id, process.state});
        }
        liveIsStale_ = false;
    }
    WriteRecord(Appending(ChartFile::WorkpoolFile), head, live_);
}

void ChartRecorder::UpdateLiveProcess(const ProcessRecord& process) {
    // A stale list is rebuilt from the ring with the states of that moment, so changing it now
    // would be wasted.
    if (liveIsStale_)
        return;
    // A process that is not listed yet is the newest, whose place is at the end.
    if (process.IsTerminated())
        liveIsStale_ = true;
    else if (!live_.ChangeState({process.id, process.state}))
        live_.Add({process.id, process.state});
}

void ChartRecorder::IdentifyChannel(const ProgramTables& tables, int32_t channel, int32_t address) {
    ChannelIdentRecord& entry = ChannelNameTable[channel];
    // The first identification stands for the rest of the run. An address at or past the main
    // block's variables cannot belong to one of them.
    if (entry.address >= 0 || address >= tables.btab[MainBlock].VSIZE)
        return;
    // Where no name is found the entry stays unidentified, so a later call may still name the
    // channel.
    if (const std::optional<std::string> name = NameOfChannelAt(tables, address))
        entry = {channel, address, name->substr(0, MaxChannelNameLength)};
}

} // namespace vorlan
