/*
 * Runs one compile from empty tables to a verdict. The standard names go in before the parser
 * starts, as it fills the same tables. A table overflow is told to the output and then becomes
 * CompileAborted, leaving the tables partly filled.
 */
#include "compiler/compiler.h"

#include "compiler/error_listing.h"
#include "compiler/parser/blocks.h"
#include "compiler/parser/parser.h"
#include "compiler/standard_names.h"
#include "compiler/table_overflow.h"

namespace vorlan {

bool CompileProgram(InputFile& srcFile, OutputFile& errorFile, OutputText& output, ProgramTables& tables) {
    using namespace compiler;

    tables = ProgramTables();
    EnterStandardNames(tables);
    ErrorListing listing(errorFile);
    try {
        Parser parser(srcFile, listing, tables);
        ParseProgram(parser);
    } catch (const TableOverflow& overflow) {
        output.OutputLine();
        output.OutputLine(overflow.Message());
        throw CompileAborted();
    }
    output.OutputLine();
    return listing.IsClean();
}

} // namespace vorlan
