// The input is a source text.
#include "targets/program_mutation.h"
#include "targets/targets.h"
#include "targets/trial_compiler.h"

namespace vorlan::fuzz {
namespace {

class CompilerTarget : public Target {
public:
    // The verdict is dropped, because a text that does not compile is an ordinary outcome here.
    void Try(std::string_view input) override { compiler_.CompilesCleanly(input); }
    Inputs Seeds() override { return SamplePrograms(); }

    bool Mutate(std::string& input, Random& random) override {
        if (OneIn(2, random))
            return false;
        // Reached in about half of the calls, so about one call in eight repeats tokens and three
        // in eight change the program.
        input = OneIn(4, random) ? WithTokensRepeated(input, random) : MutatedProgram(input, random);
        return true;
    }

private:
    TrialCompiler compiler_;
};

} // namespace

std::unique_ptr<Target> MakeCompilerTarget() {
    return std::make_unique<CompilerTarget>();
}

} // namespace vorlan::fuzz
