// The input is a program, and after a line "%%" the steps of the test driver, one on each line; without that
// line the one step is "run". The time alarm ends every step that runs. Some steps differ from the driver's:
//
//   alarm=N              the steps that follow run for N time units, or for LongestRun
//   input=TEXT           loads an input file that holds the text, with "|" for each line end
//   command=CODE:A:B     dispatches any command, with A as its argument and A..B as its range
//   spoil=BASE:OFFSET:N  stores N in a word near the current process's "top" or "frame", or else near address
//                        0, as another process could through a dangling pointer
//   havoc=SEED           spoils a word and continues for a moment, again and again
//   inspect              shows all that the debugger and the memory stack view can show; also done at the end
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "simulator/machine/frame.h"
#include "support/driver.h"
#include "targets/endless_code.h"
#include "targets/program_mutation.h"
#include "targets/targets.h"
#include "targets/trial_compiler.h"
#include "views/memory_stack/memory_stack_model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vorlan::fuzz {
namespace {

constexpr std::string_view StepsMark = "\n%%\n";
constexpr size_t MostSteps = 24;
constexpr int32_t LongestRun = 3000;
constexpr int32_t LargestPrintedVariable = 400;

// clang-format off
constexpr std::string_view StepPatterns[] = {
    "LinkDelay=#", "PacketSize=#", "MsgInitTime=#", "SwitchTime=#", "SwitchLimit=#", "CreationTime=#",
    "ChannelTime=#", "seed=#", "congestion", "profile=#", "memory=0..#", "memory=#..#", "input=# #.5|x -#|",
    "answer=#", "answer=$", "answer=", "run", "continue", "step=#", "reset", "break=#", "trace=0:$",
    "trace=#:$[#]", "write=#:$^.$", "breaks", "code", "inspect", "command=#:#:#", "command=#:-#:#",
    "command=7:#:0\nstep=#", "alarm=#0\nrun\nalarm=3000", "alarm=#0\nrun\nhavoc=##\nalarm=3000\ncontinue",
    "alarm=#0\nrun\nhavoc=##", "havoc=##",
};
constexpr std::string_view SpoilPatterns[] = {
    "spoil=top:-#:#", "spoil=top:-#:-#", "spoil=frame:#:#", "spoil=frame:#:-#", "spoil=frame:-#:#", "spoil=:#:#",
};
// clang-format on

struct Script {
    std::string source;
    test::Steps steps;
};

Script ScriptOf(std::string_view input) {
    const size_t mark = input.find(StepsMark);
    if (mark == std::string_view::npos)
        return {std::string(input), {"run"}};
    Script script{std::string(input.substr(0, mark)), Split(input.substr(mark + StepsMark.size()), "\n")};
    script.steps.resize(std::min(script.steps.size(), MostSteps));
    return script;
}

/// Code that pops more than it pushes would leave the memory only after a far longer run than these.
void CheckExpressionStacks(const ProgramTables& tables, const Machine& machine) {
    const int32_t mainBottom = tables.btab[MainBlock].VSIZE;
    for (const ProcessRecord& process : machine.ProcessRing) {
        const int32_t ownBottom = process.parent != nullptr ? process.basestart + process.copied : mainBottom;
        const int32_t bottom =
            process.calls.empty() ? ownBottom : process.calls.back().base + FrameHeaderSize;
        if (process.t < bottom - 1 && machine.ProgramStatus == Status::stBreak)
            throw std::logic_error("An expression stack has sunk below its bottom");
    }
    if (machine.ProgramStatus == Status::stFinished && machine.MainProcess().t != mainBottom - 1)
        throw std::logic_error("The program has ended with its expression stack out of balance");
}

class Trial {
public:
    explicit Trial(const std::filesystem::path& folder) : folder_(folder), driver_(folder) {}

    void Perform(const Script& script) {
        if (driver_.dispatcher.Compile(script.source) != CompileOutcome::clean)
            return;
        KeepWithinReachOfAlarm(session_.tables);
        for (const std::string& step : script.steps)
            PerformStep(step);
        Inspect();
    }

private:
    void PerformStep(const std::string& step) {
        const std::string name = step.substr(0, step.find('='));
        const std::string value = step.substr(std::min(name.size() + 1, step.size()));
        std::vector<std::string> fields = Split(value, ":");
        fields.resize(3);
        const auto number = [&fields](size_t field) { return ParseInt(fields[field]).value_or(0); };

        if (name == "alarm")
            runLength_ = std::clamp(number(0), 1, LongestRun);
        else if (name == "input")
            LoadInput(Join(Split(value, "|"), LineEnd));
        else if (name == "command")
            Dispatch(static_cast<Command>(number(0)), number(1), number(2));
        else if (name == "spoil")
            Spoil(fields[0], number(1), number(2));
        else if (name == "havoc")
            WreakHavoc(Random(number(0)));
        else if (name == "inspect")
            Inspect();
        else
            PerformDriverStep(step);
        if (session_.machine)
            CheckExpressionStacks(session_.tables, *session_.machine);
    }

    void PerformDriverStep(const std::string& step) {
        ArmAlarm(step == "run");
        try {
            driver_.Perform({step});
        } catch (const std::invalid_argument&) {
            return;
        }
    }

    void Dispatch(Command code, int32_t from, int32_t to) {
        ArmAlarm(code == Command::cmdRun);
        session_.command.CommandArg = from;
        try {
            driver_.DispatchForRange(code, from, to);
        } catch (const Error&) {
            return; // the environment shows it in a box
        }
    }

    /// Set directly, since the clock can be far beyond the integer that the command takes.
    void ArmAlarm(bool fromStart) {
        constexpr double VariedSpeedUp = 10; // a processor of varied speed does more in a time unit
        const double now = fromStart || !session_.machine ? 0 : session_.machine->Clock;
        session_.debugger.AlarmTime =
            now + runLength_ / (session_.parameters.VariationOn ? VariedSpeedUp : 1);
        session_.debugger.AlarmOn = session_.debugger.AlarmArmed = true;
    }

    void LoadInput(std::string_view text) {
        WriteFile(folder_ / "input", text);
        session_.files.LoadInputFile(folder_ / "input");
    }

    void Spoil(std::string_view base, int64_t address, int32_t word) {
        if (!session_.machine)
            return;
        const ProcessRecord& process = *session_.machine->CurrentProcess;
        address += base == "top" ? process.t : base == "frame" ? process.b : 0;
        if (InMemory(address))
            session_.machine->Stack[address] = word;
    }

    void WreakHavoc(Random random) {
        constexpr int Rounds = 30;
        const int32_t runLength = std::exchange(runLength_, ClockTick);
        for (int round = 0; round < Rounds; ++round) {
            PerformStep(FilledIn(AnyOf(SpoilPatterns, random), {}, random));
            PerformStep("continue");
        }
        runLength_ = runLength;
    }

    void Inspect() {
        if (!session_.machine)
            return;
        const Machine& machine = *session_.machine;
        Dispatch(Command::cmdStatus, 0, ProcessLimit);
        Dispatch(Command::cmdTime, 0, 0);
        Dispatch(Command::cmdUtilization, 0, MaxProcessors - 1);
        InspectProcess(*machine.CurrentProcess);
        if (&machine.ProcessRing.back() != machine.CurrentProcess)
            InspectProcess(machine.ProcessRing.back());
    }

    void InspectProcess(const ProcessRecord& process) {
        const ProgramTables& tables = session_.tables;
        if (!process.IsTerminated() || process.id == 0)
            ProcessStackRows(tables, *session_.machine, process);
        for (int32_t entry = MainProgramEntry + 1; entry <= tables.TabCount; ++entry) {
            const IdentifierEntry& name = tables.tab[entry];
            if (name.OBJ != ObjectKind::variable || name.SIZE > LargestPrintedVariable)
                continue;
            for (const Command code : {Command::cmdWriteVar, Command::cmdWatchValue})
                driver_.DispatchForVariable(code, process.id, Trim(name.NAME));
        }
    }

    std::filesystem::path folder_;
    test::Driver driver_;
    Session& session_ = driver_.session;
    int32_t runLength_ = LongestRun;
};

class RunTarget : public Target {
public:
    void Try(std::string_view input) override {
        std::make_unique<Trial>(folder_.Path())->Perform(ScriptOf(input));
    }
    Inputs Seeds() override { return SamplePrograms(); }

    bool Mutate(std::string& input, Random& random) override {
        Script script = ScriptOf(input);
        if (OneIn(3, random) || !MutateSource(script.source, random))
            MutateSteps(script, random);
        input = script.source + std::string(StepsMark) + Join(script.steps, "\n");
        return true;
    }

private:
    /// Takes only a change that compiles, so that every input reaches the engine.
    bool MutateSource(std::string& source, Random& random) {
        constexpr int Attempts = 20;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            std::string changed = MutatedProgram(source, random);
            if (changed != source && compiler_.CompilesCleanly(changed)) {
                source = std::move(changed);
                return true;
            }
        }
        return false;
    }

    static void MutateSteps(Script& script, Random& random) {
        test::Steps& steps = script.steps;
        const auto place = steps.begin() + static_cast<ptrdiff_t>(random() % (steps.size() + 1));
        if (place != steps.end() && steps.size() > 1 && OneIn(3, random))
            steps.erase(place);
        else
            steps.insert(place, FilledIn(AnyOf(StepPatterns, random), script.source, random));
    }

    test::ScratchFolder folder_;
    TrialCompiler compiler_;
};

} // namespace

std::unique_ptr<Target> MakeRunTarget() {
    return std::make_unique<RunTarget>();
}

} // namespace vorlan::fuzz
