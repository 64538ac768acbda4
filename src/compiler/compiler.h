// The compiler's one entry point.
#pragma once

#include "compiler/output_text.h"
#include "compiler/program_tables.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

#include <exception>

namespace vorlan {

/// A full table, or the end of the source inside the program, has stopped the compile. It carries no
/// message: the listing or the output form has already been told why.
class CompileAborted : public std::exception {};

/// Compiles the source in one pass, refilling the tables and listing every error. Gives true for a clean
/// compile, the only kind whose tables may be run. Raises CompileAborted or FileError.
bool CompileProgram(InputFile& srcFile, OutputFile& errorFile, OutputText& output, ProgramTables& tables);

} // namespace vorlan
