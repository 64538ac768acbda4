// The axis titles that several charts share.
#pragma once

namespace vorlan {

inline constexpr const char* TimeAxisTitle = "Time Units (Parallel Execution Time)";
inline constexpr const char* ProcessAxisTitle = "Process Number";
inline constexpr const char* ProcessorAxisTitle = "Processor Number";
inline constexpr const char* UtilizationAxisTitle = "Utilization Percentage";

} // namespace vorlan
