// Changes to a program that have a fair chance to compile, as changes to its bytes have not.
#pragma once

#include "targets/choices.h"

namespace vorlan::fuzz {

/// Exchanges a token for one of its kind, moves a line, or adds a statement or an operand.
std::string MutatedProgram(std::string_view source, Random& random);

/// Repeats a few tokens many times, which fills tables and nests deeply.
std::string WithTokensRepeated(std::string_view source, Random& random);

/// In the pattern, each $ becomes a name that the source uses, and each # a number.
std::string FilledIn(std::string_view pattern, std::string_view source, Random& random);

} // namespace vorlan::fuzz
