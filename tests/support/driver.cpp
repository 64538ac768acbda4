/*
 * Turns short text steps into commands for the dispatcher and gives back what the host recorded.
 * Perform hands each step to PerformStep, which seeks it among the plain steps or, if it holds an
 * equals sign, among those with a value and then the parameters. The Send methods put the operands
 * into session.command before they dispatch. Output gathers in host.transcript until
 * TakeTranscript empties it. Settings go into the session or the host and stay there, so they have
 * to come before the step that needs them.
 */
#include "support/driver.h"

#include "platform/arithmetic.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <map>
#include <stdexcept>

namespace vorlan::test {
namespace {

// Both bounds are allowed values: with lowest 1, "1" passes, while "0" and text that ParseInt
// gives no number for raise std::invalid_argument.
int32_t Number(std::string_view text, int32_t lowest = MinInt, int32_t highest = MaxInt) {
    const std::optional<int32_t> number = ParseInt(text);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument("Unusable number in a step: " + std::string(text));
    return *number;
}

// Cuts at the first separator and drops it, so "0..99" with ".." gives "0" and "99". Both parts
// are views into the text, which has to outlive them.
std::pair<std::string_view, std::string_view> Split(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        throw std::invalid_argument("Missing \"" + std::string(separator) + "\" in " + std::string(text));
    return {text.substr(0, at), text.substr(at + separator.size())};
}

} // namespace

// Members are initialised in the order of their declaration, so session and host exist before the
// dispatcher that is given them.
Driver::Driver(const std::filesystem::path& folder)
    : session(folder / "temp"), dispatcher(session, host.AsHost()), folder_(folder) {}

CompileOutcome Driver::Compile(std::string_view source) {
    return dispatcher.Compile(MachineText(source));
}

std::string Driver::Listing() const {
    return ReadFile(session.files.TempDir() / ErrorFileName);
}

Lines Driver::Perform(const Steps& steps) {
    for (const std::string& step : steps) {
        try {
            PerformStep(step);
        } catch (const Error& error) {
            // After an Error the loop goes on with the next step. The std::invalid_argument of a
            // bad step ends it instead, and what was shown so far stays in host.transcript.
            host.ShowBox(BoxKind::error, error.what());
        }
    }
    return TakeTranscript();
}

Lines Driver::Dispatch(Command code, int32_t argument) {
    Send(code, argument);
    return TakeTranscript();
}

Lines Driver::DispatchForRange(Command code, int32_t from, int32_t to) {
    SendForRange(code, from, to);
    return TakeTranscript();
}

Lines Driver::DispatchForVariable(Command code, int32_t process, std::string_view variable) {
    SendForVariable(code, process, variable);
    return TakeTranscript();
}

Lines Driver::TakeTranscript() {
    return std::exchange(host.transcript, {});
}

// Only the first equals sign divides, so "answer=a=b" queues "a=b". "run=1" is unknown, since run
// is sought only among the plain steps.
void Driver::PerformStep(std::string_view step) {
    const size_t equals = step.find('=');
    const bool known = equals == std::string_view::npos
                           ? PerformPlainStep(step)
                           : PerformStepWithValue(step.substr(0, equals), step.substr(equals + 1));
    if (!known)
        throw std::invalid_argument("Unknown step: " + std::string(step));
}

bool Driver::PerformPlainStep(std::string_view name) {
    if (name == "run") {
        Send(Command::cmdRun);
    } else if (name == "continue") {
        Send(Command::cmdContinue);
    } else if (name == "reset") {
        dispatcher.ResetProgram();
    } else if (name == "congestion") {
        // Set before the command goes out, so that CongestionChecked() answers true while it runs.
        host.congestionChecked = true;
        Send(Command::cmdCongestion);
    } else if (name == "status") {
        SendForRange(Command::cmdStatus, 0, ProcessLimit);
    } else if (name == "time") {
        Send(Command::cmdTime);
    } else if (name == "utilization") {
        SendForRange(Command::cmdUtilization, 0, MaxProcessors - 1);
    } else if (name == "breaks") {
        Send(Command::cmdDisplayBreaks);
    } else if (name == "code") {
        SendForRange(Command::cmdListCode, 1, session.tables.LineCount);
    } else {
        return false;
    }
    return true;
}

bool Driver::PerformStepWithValue(std::string_view name, std::string_view value) {
    if (name == "step") {
        Send(Command::cmdStep, Number(value));
    } else if (name == "break") {
        Send(Command::cmdAddBreak, Number(value));
    } else if (name == "trace" || name == "write") {
        const auto [process, variable] = Split(value, ":");
        SendForVariable(name == "trace" ? Command::cmdTraceVar : Command::cmdWriteVar, Number(process),
                        variable);
    } else if (name == "profile") {
        host.profileChecked = true;
        Send(Command::cmdProfile, Number(value, 1));
    } else if (name == "alarm") {
        host.alarmChecked = true;
        Send(Command::cmdAlarm, Number(value));
    } else if (name == "memory") {
        const auto [from, to] = Split(value, "..");
        session.recorder.AcceptMemoryRange({Number(from), Number(to)});
    } else if (name == "input") {
        session.files.LoadInputFile(folder_ / value);
    } else if (name == "answer") {
        // Waits in the queue for an input box, so it has to come before the step that opens one.
        host.answers.emplace_back(value);
    } else {
        return SetParameter(name, value);
    }
    return true;
}

bool Driver::SetParameter(std::string_view name, std::string_view value) {
    SimulationParameters& parameters = session.parameters;
    // Points at the fields of the session's own parameters, so one assignment serves all six, with
    // 0 as the lowest value.
    const std::map<std::string_view, int32_t*> times = {
        {"LinkDelay", &parameters.LinkDelay},       {"MsgInitTime", &parameters.MsgInitTime},
        {"SwitchTime", &parameters.SwitchTime},     {"SwitchLimit", &parameters.SwitchLimit},
        {"CreationTime", &parameters.CreationTime}, {"ChannelTime", &parameters.ChannelTime},
    };
    if (const auto time = times.find(name); time != times.end()) {
        *time->second = Number(value, 0);
    } else if (name == "PacketSize") {
        parameters.PacketSize = Number(value, 1, UINT8_MAX);
    } else if (name == "seed") {
        // The lowest seed allowed is the one that gives 0 when VariationSeedOffset is added. A
        // refused number raises before VariationOn is set.
        parameters.VariationSeed = Number(value, -VariationSeedOffset);
        parameters.VariationOn = true;
    } else {
        return false;
    }
    return true;
}

void Driver::Send(Command code, int32_t argument) {
    session.command.CommandArg = argument;
    dispatcher.DispatchCommand(code);
}

void Driver::SendForRange(Command code, int32_t from, int32_t to) {
    session.command.RangeFrom = from;
    session.command.RangeTo = to;
    dispatcher.DispatchCommand(code);
}

void Driver::SendForVariable(Command code, int32_t process, std::string_view variable) {
    session.command.VarProcess = process;
    session.command.VarName = variable;
    dispatcher.DispatchCommand(code);
}

// ScratchFolder is the first base, so its folder exists when Driver is given Path(), and goes only
// after the Driver has been destroyed. On a failed compile the listing is copied into the message
// before the folder is removed.
CompiledProgram::CompiledProgram(std::string_view source) : Driver(Path()) {
    if (Compile(source) != CompileOutcome::clean)
        throw std::invalid_argument("The program does not compile:\n" + Listing());
    // The environment, too, empties the output form after a clean compile.
    host.transcript.clear();
}

} // namespace vorlan::test
