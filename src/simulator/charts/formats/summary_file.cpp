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

int64_t TopologyNumber(TopologyKind topology) {
    return std::ranges::find(TopologiesByNumber, topology) - TopologiesByNumber.begin();
}

template <typename Value>
Value Checked(Value value, Bounds<Value> bounds, const std::string& meaning) {
    if (!bounds.Hold(value))
        throw Error("The run summary " + std::string(FileName(ChartFile::GenDataFile)) +
                    " is damaged: it gives an impossible " + meaning + ".");
    return value;
}

double ReadTime(InputFile& file) {
    return Checked(TextToReal(file.ReadLine()), Reals, "time");
}

int32_t ReadInteger(InputFile& file) {
    return TextToInt(file.ReadLine());
}

int32_t ReadUpTo(InputFile& file, int32_t highest, const std::string& meaning) {
    return Checked(ReadInteger(file), {0, highest}, meaning);
}

} // namespace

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
    InputFile file(files.BoundPath(ChartFile::GenDataFile));
    const GeneralData summary{
        .seqTime = ReadTime(file),
        .parallelTime = ReadTime(file),
        .processorsUsed = ReadUpTo(file, MaxProcessors, "number of processors"),
        .processCount = ReadUpTo(file, ProcessLimit + 1, "number of processes"),
        .topology = TopologiesByNumber[ReadUpTo(file, TopologiesByNumber.size() - 1, "topology")],
        .topologyParam = ReadInteger(file),
        .memChartLow = ReadInteger(file),
        .memChartHigh = ReadInteger(file),
        .initOverhead = ReadTime(file),
        .channelCount = ReadUpTo(file, ChannelLimit, "number of channels"),
    };
    Checked(ProcessorCount(summary.topology, summary.topologyParam), {1, MaxProcessors}, "topology");
    return summary;
}

} // namespace vorlan
