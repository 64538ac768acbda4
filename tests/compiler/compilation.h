// Compiles a text, and gives all that the compile leaves behind.
#pragma once

#include "compiler/compile_error.h"
#include "compiler/program_tables.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::test {

enum class Outcome { clean, errors, stopped };

using Errors = std::vector<compiler::CompileError>;

struct Compilation {
    explicit Compilation(std::string_view source);

    /// The instructions from the main program's first up to, but without, the halt. Each is its number with
    /// the operands that are not 0, as in "38", "24(5)" or "0(1,8)".
    std::string MainCode() const;
    /// The errors whose messages are listed, in their order.
    Errors ListedErrors() const;
    /// The last entry of that name.
    const IdentifierEntry& Entry(std::string_view name) const;

    Outcome outcome = Outcome::stopped;
    ProgramTables tables;
    std::string listing;
    std::vector<std::string> output;
};

/// A program of a single line, so that no linemark falls into its code.
std::string Program(std::string_view declarations, std::string_view statements = "");

/// The text count times over, with each "#" replaced by 1, 2, ...
std::string Repeat(std::string_view text, int count);

} // namespace vorlan::test

namespace vorlan::compiler {

inline void PrintTo(CompileError error, std::ostream* out) {
    *out << "error " << static_cast<int>(error);
}

} // namespace vorlan::compiler
