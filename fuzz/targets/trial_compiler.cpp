/*
 * Writes the given source to a scratch file and compiles it with a recording host for its output.
 * An aborted compile counts as not clean; other exceptions reach the caller.
 */
#include "targets/trial_compiler.h"

#include "compiler/compiler.h"
#include "support/recording_host.h"

namespace vorlan::fuzz {

bool TrialCompiler::CompilesCleanly(std::string_view source) {
    WriteFile(folder_ / "source", source);
    InputFile sourceFile(folder_ / "source");
    OutputFile listing;
    listing.Create(folder_ / "listing");
    test::RecordingHost host;
    OutputText output(host, host, listing);
    try {
        return CompileProgram(sourceFile, listing, output, tables_);
    } catch (const CompileAborted&) {
        return false;
    }
}

} // namespace vorlan::fuzz
