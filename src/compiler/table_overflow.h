// Stops a compile that has filled one of its tables.
#pragma once

#include <exception>
#include <string>

namespace vorlan::compiler {

enum class CompilerTable { identifiers, procedures, strings, arrays, levels, code, withs, channels, reals };

/// Raised wherever a table is full. CompileProgram tells the user.
class TableOverflow : public std::exception {
public:
    explicit TableOverflow(CompilerTable table) : table_(table) {}

    std::string Message() const;

private:
    CompilerTable table_;
};

} // namespace vorlan::compiler
