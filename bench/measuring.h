// Takes times and prints them beside their targets. A figure that misses its target is marked, but never
// fails the benchmark: only a wrong answer does.
#pragma once

#include "support/driver.h"
#include "workloads.h"

#include <functional>
#include <string>

namespace vorlan::bench {

double Seconds(const std::function<void()>& work);

/// The shortest of a few measurements, which is the one least disturbed.
double Best(Scale scale, const std::function<double()>& measure);

/// How long the driver takes over the step "run", after the other steps. Checks the answer.
double DriverSeconds(Scale scale, const Workload& workload, const test::Steps& steps = {});

/// Each prints one row of a table.
void PrintFigure(const std::string& what, double figure, const std::string& unit);
void PrintFigure(const std::string& what, double figure, const std::string& unit, double target);

} // namespace vorlan::bench
