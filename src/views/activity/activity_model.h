// What the process activity chart draws: a line for each process, coloured by its state over time.
#pragma once

#include "simulator/charts/chart_records.h"
#include "widgets/chart/chart_data.h"

#include <vector>

namespace vorlan {

QColor StateColour(ProcessState state);

/// Line n is that of process n. A diamond ends the line of each process that has not terminated.
ChartContent ActivityContent(const GeneralData& summary, const std::vector<ProcessStateEvent>& events);

/// The legend: each process's number, and the routine that it first called, or else the one that created it.
std::vector<LegendEntry> ProcessTitles(size_t processCount, const std::vector<ProcessEvent>& events);

} // namespace vorlan
