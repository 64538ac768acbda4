// Compiles past the dispatcher, which would turn an unforeseen exception into a box.
#pragma once

#include "compiler/program_tables.h"
#include "support/folders.h"

#include <string_view>

namespace vorlan::fuzz {

class TrialCompiler {
public:
    bool CompilesCleanly(std::string_view source);

private:
    test::ScratchFolder folder_;
    ProgramTables tables_;
};

} // namespace vorlan::fuzz
