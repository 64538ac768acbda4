// Each is described in the file of its name.
#pragma once

#include "target.h"

namespace vorlan::fuzz {

std::unique_ptr<Target> MakeCompilerTarget();
std::unique_ptr<Target> MakeRunTarget();
std::unique_ptr<Target> MakeVariablesTarget();
std::unique_ptr<Target> MakeRichTextTarget();
std::unique_ptr<Target> MakeChartsTarget();
std::unique_ptr<Target> MakeChartWindowsTarget();

} // namespace vorlan::fuzz
