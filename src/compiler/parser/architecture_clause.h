// The clause after the program heading that chooses the simulated machine.
#pragma once

#include "compiler/parser/parser.h"

namespace vorlan::compiler {

/// Without a clause the tables keep their default machine.
void ParseArchitecture(Parser& p);

} // namespace vorlan::compiler
