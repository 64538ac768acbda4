/*
 * Derives speedup, efficiency, cost and overhead from the summary of a run and formats them as
 * text. ComputeMetrics chooses the pair of times for each treatment of the initialization
 * overhead, and ComputeTimeMetrics does the same arithmetic on both.
 */
#include "views/metrics/metrics_model.h"

#include "platform/number_text.h"

namespace vorlan {
namespace {

constexpr const char* Undefined = "-";

std::string TopologyName(TopologyKind topology) {
    switch (topology) {
    case TopologyKind::SHARED: return "SHARED";
    case TopologyKind::FULLCONNECT: return "FULLYCONNECTED";
    case TopologyKind::BUS: return "BUS";
    case TopologyKind::STAR: return "STAR";
    case TopologyKind::HYPERCUBE: return "HYPERCUBE";
    case TopologyKind::LINE: return "LINE";
    case TopologyKind::MESH2: return "MESH2D";
    case TopologyKind::MESH3: return "MESH3D";
    case TopologyKind::RING: return "RING";
    case TopologyKind::TORUS: return "TORUS";
    case TopologyKind::TORUS3: return "TORUS3D";
    }
    // Reached only by a value without a case above; the architecture then shows just the parameter
    // in brackets.
    return {};
}

// Times of 100 and 25 on 5 processors give speedup 4, efficiency 0.8, cost 125 and total overhead
// 25.
TimeMetrics ComputeTimeMetrics(double sequential, double parallel, int32_t processors) {
    // This is 0 when either factor is 0, so one test covers both divisors of the efficiency.
    const double cost = processors * parallel;
    return {.sequentialTime = GeneralReal(sequential),
            .parallelTime = GeneralReal(parallel),
            .speedup = parallel == 0 ? Undefined : FixedReal(sequential / parallel),
            .efficiency = cost == 0 ? Undefined : FixedReal(sequential / parallel / processors),
            .cost = GeneralReal(cost),
            .totalOverhead = GeneralReal(cost - sequential)};
}

} // namespace

Metrics ComputeMetrics(const GeneralData& summary) {
    const int32_t used = summary.processorsUsed;
    const double overhead = summary.initOverhead;
    // With times 100 and 40 and an overhead of 10, the first set compares 110 with 40, the second
    // 100 with 30.
    return {.withOverhead = ComputeTimeMetrics(summary.seqTime + overhead, summary.parallelTime, used),
            .withoutOverhead = ComputeTimeMetrics(summary.seqTime, summary.parallelTime - overhead, used),
            .processorsUsed = std::to_string(used),
            .processCount = std::to_string(summary.processCount),
            .totalProcessors = std::to_string(ProcessorCount(summary.topology, summary.topologyParam)),
            .architecture =
                TopologyName(summary.topology) + "(" + std::to_string(summary.topologyParam) + ")"};
}

} // namespace vorlan
