// The input is the text of a variable, as typed in the debugger's dialogs. It is looked up in each process of
// a program that has stopped with values of every type, and with pointers that lead astray.
#include "platform/input_file.h"
#include "support/driver.h"
#include "targets/targets.h"

namespace vorlan::fuzz {
namespace {

class VariablesTarget : public Target {
public:
    VariablesTarget() { program_.Perform({"run"}); }

    void Try(std::string_view input) override {
        using enum Command;
        for (const ProcessRecord& process : program_.session.machine->ProcessRing) {
            for (const Command code :
                 {cmdWriteVar, cmdWatchValue, cmdTraceVar, cmdDisplayBreaks, cmdClearTrace})
                program_.DispatchForVariable(code, process.id, input);
        }
        program_.host.answers = {std::string(input)};
        program_.Dispatch(cmdTryVariable);
        program_.session.debugger.TraceTable.fill({});
    }

    Inputs Seeds() override {
        Inputs seeds;
        for (const std::string& text : Split(ReadFile(test::SourceRoot() / "fuzz/seeds/variables.txt"), "\n"))
            seeds[std::to_string(seeds.size())] = text;
        return seeds;
    }

private:
    test::CompiledProgram program_{ReadFile(test::SourceRoot() / "fuzz/seeds/run/every_type.vln")};
};

} // namespace

std::unique_ptr<Target> MakeVariablesTarget() {
    return std::make_unique<VariablesTarget>();
}

} // namespace vorlan::fuzz
