// The run summary: ten lines of one value each.
#include "platform/error.h"
#include "simulator/charts/formats/text_line.h"

#include <algorithm>
#include <array>

namespace vorlan {
using namespace formats;

namespace {

/// The file names a topology by its position here.
constexpr std::array TopologiesByNumber = {
    TopologyKind::SHARED, TopologyKind::FULLCONNECT, TopologyKind::LINE,   TopologyKind::RING,
    TopologyKind::MESH2,  TopologyKind::TORUS,       TopologyKind::MESH3,  TopologyKind::HYPERCUBE,
    TopologyKind::BUS,    TopologyKind::STAR,        TopologyKind::TORUS3,
};

// The position counts from 0, so LINE is written as 2. A topology absent from the array would give
// its size, 11, which ReadGeneralData refuses.
int64_t TopologyNumber(TopologyKind topology) {
    return std::ranges::find(TopologiesByNumber, topology) - TopologiesByNumber.begin();
}

/// Reads the summary line by line, and names the file and the line in every complaint.
class SummaryReader {
public:
    explicit SummaryReader(const ChartFiles& files)
        : path_(files.BoundPath(ChartFile::GenDataFile)), file_(files.Bound(ChartFile::GenDataFile)) {}

    double Time() { return Checked(Next(ParseReal), Reals, "time"); }
    // Checks only that the line is an integer; a caller that needs a range uses UpTo or Checked.
    int32_t Integer() { return Next(ParseInt); }
    int32_t UpTo(int32_t highest, const std::string& meaning) {
        return Checked(Integer(), {0, highest}, meaning);
    }

    // Public, unlike Next, because ReadGeneralData also checks a value that it computes from two
    // lines.
    template <typename Value>
    Value Checked(Value value, Bounds<Value> bounds, const std::string& meaning) const {
        if (!bounds.Hold(value))
            throw Damaged("it gives an impossible " + meaning);
        return value;
    }

private:
    // The type of the value follows from the parser that is passed: ParseReal gives a double,
    // ParseInt an int32_t.
    template <typename Value>
    Value Next(std::optional<Value> (*parse)(std::string_view)) {
        ++line_;
        const std::string text = NamingFile("read", path_, [&] { return file_.ReadLine(LongestFieldLine); });
        const std::optional<Value> value = parse(text);
        if (!value)
            throw Damaged("line " + std::to_string(line_) + " is not a number");
        return *value;
    }

    Error Damaged(const std::string& what) const {
        return Error("The run summary " + path_.string() + " is damaged: " + what + ".");
    }

    std::filesystem::path path_;
    InputFile file_;
    int line_ = 0;
};

} // namespace

// The order of these lines is the file format: nothing in a line tells which value it holds, and
// ReadGeneralData relies on the position alone.
void WriteRecord(OutputFile& file, const GeneralData& summary) {
    WriteLineOfFields(file, summary.seqTime);
    WriteLineOfFields(file, summary.parallelTime);
    WriteLineOfFields(file, summary.processorsUsed);
    WriteLineOfFields(file, summary.processCount);
    WriteLineOfFields(file, TopologyNumber(summary.topology));
    WriteLineOfFields(file, summary.topologyParam);
    WriteLineOfFields(file, summary.memChartLow);
    WriteLineOfFields(file, summary.memChartHigh);
    WriteLineOfFields(file, summary.initOverhead);
    WriteLineOfFields(file, summary.channelCount);
}

GeneralData ReadGeneralData(const ChartFiles& files) {
    SummaryReader file(files);
    // Each initializer consumes the next line or lines of the file, and they run in the order
    // written, so this order must match WriteRecord. The process count may reach ProcessLimit + 1
    // because process numbers run from 0 to ProcessLimit.
    const GeneralData summary{
        .seqTime = file.Time(),
        .parallelTime = file.Time(),
        .processorsUsed = file.UpTo(MaxProcessors, "number of processors"),
        .processCount = file.UpTo(ProcessLimit + 1, "number of processes"),
        .topology = TopologiesByNumber[file.UpTo(TopologiesByNumber.size() - 1, "topology")],
        .topologyParam = file.Integer(),
        .memChartLow = file.Integer(),
        .memChartHigh = file.Integer(),
        .initOverhead = file.Time(),
        .channelCount = file.UpTo(ChannelLimit, "number of channels"),
    };
    // The topology and its parameter can each look fine and still not fit together, so the number
    // of processors they yield is checked once both are read. Only the exception matters; the
    // returned value is dropped.
    file.Checked(ProcessorCount(summary.topology, summary.topologyParam), {1, MaxProcessors}, "topology");
    return summary;
}

} // namespace vorlan
