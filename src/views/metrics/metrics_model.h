// The classic performance metrics of a run, as the texts that are shown.
#pragma once

#include "simulator/charts/chart_records.h"

#include <string>

namespace vorlan {

/// What follows from one pair of sequential and parallel times. A ratio whose divisor is 0 is "-".
struct TimeMetrics {
    std::string sequentialTime;
    std::string parallelTime;
    std::string speedup;
    std::string efficiency;
    std::string cost;
    std::string totalOverhead;

    bool operator==(const TimeMetrics&) const = default;
};

struct Metrics {
    TimeMetrics withOverhead;    // the initialization overhead is added to the sequential time
    TimeMetrics withoutOverhead; // it is taken off the parallel time
    std::string processorsUsed;
    std::string processCount;
    std::string totalProcessors;
    std::string architecture;

    bool operator==(const Metrics&) const = default;
};

Metrics ComputeMetrics(const GeneralData& summary);

} // namespace vorlan
