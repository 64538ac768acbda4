// The records of the chart data files. Each format is written and read in formats/, and nowhere else.
//
// A saved folder may have been damaged, so the readers vouch for what they give: processors, processes,
// channels, states and kinds are within the machine's limits, and times are finite and no further from 0 than
// MaxChartTime. They pass over a record that is not so, or is cut short. A missing file raises FileError.
#pragma once

#include "compiler/architecture.h"
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "simulator/charts/chart_files.h"
#include "simulator/machine/limits.h"
#include "simulator/machine/process_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

inline constexpr double MaxChartTime = 1e18;

/// The run summary.
struct GeneralData {
    double seqTime = 0;
    double parallelTime = 0;
    int32_t processorsUsed = 0;
    int32_t processCount = 0;
    TopologyKind topology = TopologyKind::SHARED;
    int32_t topologyParam = 0;
    int32_t memChartLow = 0;
    int32_t memChartHigh = 0;
    double initOverhead = 0;
    int32_t channelCount = 0;
    bool operator==(const GeneralData&) const = default;
};

struct UtilizationRecord {
    int32_t processor = 0;
    int32_t percent = 0;
    bool operator==(const UtilizationRecord&) const = default;
};

struct SpeedRecord {
    int32_t processor = 0;
    double speed = 0;
    bool operator==(const SpeedRecord&) const = default;
};

struct ProfileSample {
    int32_t processor = 0;
    double intervalStart = 0;
    double busyFraction = 0;
    bool operator==(const ProfileSample&) const = default;
};

struct Profile {
    int32_t step = 0; // above 0
    std::vector<ProfileSample> samples;
};

struct ProcessStateEvent {
    int32_t process = 0;
    ProcessState state = ProcessState::procReady;
    double time = 0;
    bool operator==(const ProcessStateEvent&) const = default;
};

/// A process has a creation event when it begins, and another at each of its calls.
enum class ProcessEventKind : uint8_t { creation, end, runTime };
/// The creation events that can name a process: its beginning, and its first call, which tells best what it
/// does.
inline constexpr int NamingCreations = 2;

inline constexpr int32_t NoParent = -1;

struct ProcessEvent {
    ProcessEventKind kind = ProcessEventKind::creation;
    int32_t process = 0;
    int32_t parent = NoParent; // below process, so parents never form a cycle
    int32_t processor = 0;
    double time = 0;
    std::string name; // without blanks around it
    bool operator==(const ProcessEvent&) const = default;
};

struct ChannelReadRecord {
    int32_t channel = 0;
    int32_t process = 0;
    int32_t processor = 0;
    double time = 0;
    bool operator==(const ChannelReadRecord&) const = default;
};

inline constexpr size_t MaxChannelValueLength = 254;

struct ChannelWriteRecord {
    int32_t channel = 0;
    int32_t process = 0;
    int32_t processor = 0;
    double time = 0;
    std::string value; // the file keeps MaxChannelValueLength characters
    bool operator==(const ChannelWriteRecord&) const = default;
};

inline constexpr size_t MaxChannelNameLength = 200;

struct ChannelIdentRecord {
    int32_t channel = 0;
    int32_t address = -1; // of the channel variable; -1 when it was not identified
    std::string name;     // the file keeps MaxChannelNameLength characters
    bool operator==(const ChannelIdentRecord&) const = default;
};

struct AssignmentEvent {
    int32_t processor = 0;
    int32_t process = 0;
    double time = 0;
    bool operator==(const AssignmentEvent&) const = default;
};

enum class AccessKind : uint8_t {
    none,
    maRead,
    maWrite,
    maLock,
    maUnlock,
    maSpin,
    maChanWrite,
    maChanRead,
    maChanWait
};

struct MemoryAccessEvent {
    int32_t location = 0;
    int32_t process = 0;
    double time = 0;
    AccessKind kind = AccessKind::none;
    bool operator==(const MemoryAccessEvent&) const = default;
};

/// The first six fields of a workpool line.
struct WorkpoolEventHead {
    AccessKind kind = AccessKind::maChanWrite; // one of the three channel kinds
    int32_t channel = 0;
    int32_t messageCount = 0;
    int32_t process = 0;
    int32_t processor = 0;
    double time = 0;
    bool operator==(const WorkpoolEventHead&) const = default;
};

struct LiveProcess {
    int32_t process = 0;
    ProcessState state = ProcessState::procReady;
    bool operator==(const LiveProcess&) const = default;
};

struct WorkpoolEvent {
    WorkpoolEventHead head;
    std::vector<LiveProcess> live;
    bool operator==(const WorkpoolEvent&) const = default;
};

/// The list of live processes that ends every workpool line. It is kept as text, so a line costs one copy.
class LiveProcessText {
public:
    void Clear();
    void Add(LiveProcess live);
    /// False when the process is not in the list.
    bool ChangeState(LiveProcess live);

    int32_t Count() const { return count_; }
    std::string_view Text() const { return text_; }

private:
    std::string text_;
    int32_t count_ = 0;
    std::vector<size_t> stateAt_; // by process number, where its state stands in the text; 0 for none
};

void WriteRecord(OutputFile& file, const GeneralData& summary);
void WriteRecord(OutputFile& file, const UtilizationRecord& record);
void WriteRecord(OutputFile& file, const SpeedRecord& record);
void WriteProfileStep(OutputFile& file, int32_t step);
void WriteRecord(OutputFile& file, const ProfileSample& sample);
void WriteRecord(OutputFile& file, const ProcessStateEvent& event);
void WriteRecord(OutputFile& file, const ProcessEvent& event);
void WriteRecord(OutputFile& file, const ChannelReadRecord& record);
void WriteRecord(OutputFile& file, const ChannelWriteRecord& record);
void WriteRecord(OutputFile& file, const ChannelIdentRecord& record);
void WriteRecord(OutputFile& file, const AssignmentEvent& event);
void WriteRecord(OutputFile& file, const MemoryAccessEvent& event);
void WriteRecord(OutputFile& file, const WorkpoolEventHead& head, const LiveProcessText& live);

/// Raises Error when a line does not convert, or describes a run that no machine can have had.
GeneralData ReadGeneralData(const ChartFiles& files);
std::vector<UtilizationRecord> ReadUtilization(const ChartFiles& files);
std::vector<SpeedRecord> ReadSpeeds(const ChartFiles& files);
/// Nothing for an empty file. Raises Error when the step is not a positive integer.
std::optional<Profile> ReadProfile(const ChartFiles& files);
std::vector<ProcessStateEvent> ReadProcessStates(const ChartFiles& files);
std::vector<ProcessEvent> ReadProcessEvents(const ChartFiles& files);
std::vector<ChannelWriteRecord> ReadChannelWrites(const ChartFiles& files);
std::vector<ChannelReadRecord> ReadChannelReads(const ChartFiles& files);
std::vector<ChannelIdentRecord> ReadChannelIdents(const ChartFiles& files);
std::vector<AssignmentEvent> ReadAssignments(const ChartFiles& files);
std::vector<MemoryAccessEvent> ReadMemoryAccesses(const ChartFiles& files);

/// The display names of the channels, read once.
class ChannelNames {
public:
    explicit ChannelNames(const ChartFiles& files);

    /// Raises FileError, "Read beyond end of file" with the file and the channel, for a channel that the file
    /// does not reach.
    const std::string& ReadChannelName(int32_t channel) const;
    /// Those of the channels 1 to count. Raises likewise, and names the run summary too.
    std::vector<std::string> First(int32_t count) const;

private:
    FileError BeyondEnd(int32_t channel, const std::string& ending) const;

    std::filesystem::path path_;
    std::filesystem::path summaryPath_;
    std::vector<std::string> names_;
};

/// The workpool file can be very large, so it is read one event at a time.
class WorkpoolReader {
public:
    explicit WorkpoolReader(const ChartFiles& files);

    /// Nothing at the end of the file.
    std::optional<WorkpoolEvent> Next();

private:
    std::filesystem::path path_;
    InputFile file_;
    std::string line_;
};

} // namespace vorlan
