/*
 * Compiles a source text and performs the commands of the session's command block. Each command
 * passes through Perform, which routes its code to a function along with the session, the output
 * and the host. A Refusal thrown there is shown as a box and goes no further, while other
 * exceptions reach the caller. A clean compile leaves the temporary files open for the run, and
 * ResetProgram closes them.
 */
#include "simulator/dispatcher.h"

#include "compiler/compiler.h"
#include "simulator/debugger/breakpoints.h"
#include "simulator/debugger/chart_commands.h"
#include "simulator/debugger/listings.h"
#include "simulator/debugger/run_commands.h"
#include "simulator/debugger/switches.h"
#include "simulator/debugger/variable_commands.h"

#include <algorithm>
#include <exception>

namespace vorlan {
namespace {

// The last line may lack its newline: for "AB" the line is 2 long, and min(3, 2) removes just the
// 2 characters that are left. The prefix is removed before the '\r' is cut off, because the length
// must still count it. An empty source writes no line.
void WriteSourceCopy(const FileAt& file, std::string_view source) {
    OutputFile copy;
    copy.Create(file);
    while (!source.empty()) {
        std::string_view line = source.substr(0, source.find('\n'));
        source.remove_prefix(std::min(line.size() + 1, source.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        copy.WriteLine(line);
    }
    copy.Close();
}

} // namespace

// output_ takes outputBoxes_, so the class must go on declaring outputBoxes_ first; members are
// built in the order of their declaration.
Dispatcher::Dispatcher(Session& session, const Host& host)
    : session_(session), host_(host), outputBoxes_(session, host.boxes),
      output_(host.form, outputBoxes_, session.files.ResFile) {}

// The earlier run is ended and runnable cleared before the files are set up, so a compile that
// fails does not leave the earlier program marked as runnable.
CompileOutcome Dispatcher::Compile(std::string_view source) {
    session_.EndRun();
    session_.runnable = false;
    session_.files.ForgetInputFile();
    session_.files.OpenTemporaryFiles();
    WriteSourceCopy(session_.files.InTempDir(SrcFileName), source);

    OutputFile errorFile;
    errorFile.Create(session_.files.InTempDir(ErrorFileName));
    const CompileOutcome outcome = CompileSourceCopy(errorFile);
    errorFile.Close();
    if (outcome == CompileOutcome::clean)
        session_.PrepareInterpreter();
    else
        session_.files.CloseTemporaryFiles();
    return outcome;
}

CompileOutcome Dispatcher::CompileSourceCopy(OutputFile& errorFile) {
    // Stands outside the try, so a failure to open the copy goes to the caller instead of counting
    // as a stopped compile.
    InputFile srcFile(session_.files.InTempDir(SrcFileName));
    try {
        const bool clean = CompileProgram(srcFile, errorFile, output_, session_.tables);
        return clean ? CompileOutcome::clean : CompileOutcome::errorsListed;
    } catch (const std::exception&) {
        host_.boxes.ShowBox(BoxKind::error,
                            "Possible causes: Misstyped value, Lack of Memory,Program incomplete");
        return CompileOutcome::stopped;
    }
}

void Dispatcher::DispatchCommand() {
    try {
        Perform(session_.command.CommandCode);
    } catch (const Refusal& refusal) {
        host_.boxes.ShowBox(refusal.Kind(), refusal.what());
    }
}

void Dispatcher::DispatchCommand(Command code) {
    session_.command.CommandCode = code;
    DispatchCommand();
}

void Dispatcher::Perform(Command code) {
    const CommandContext context{session_, output_, host_};
    // There is no default case, so a compiler can warn when a new Command is not handled here.
    switch (code) {
    case Command::cmdRun: return RunProgram(context);
    case Command::cmdContinue: return ContinueProgram(context);
    case Command::cmdStep: return StepProgram(context);
    case Command::cmdStepProcess: return ChooseStepProcess(context);
    case Command::cmdTerminate: return TerminateProgram(context);

    case Command::cmdAddBreak: return AddBreakpoint(context);
    case Command::cmdClearBreak: return ClearBreakpoint(context);
    case Command::cmdDisplayBreaks: return DisplayBreaks(context);

    case Command::cmdTraceVar: return TraceVariable(context);
    case Command::cmdClearTrace: return ClearTrace(context);
    case Command::cmdWriteVar: return WriteVariable(context);
    case Command::cmdWatchValue: return WatchVariable(context);
    case Command::cmdTryVariable: return TryVariable(context);

    case Command::cmdAlarm: return SwitchAlarm(context);
    case Command::cmdCongestion: return SwitchCongestion(context);
    case Command::cmdProfile: return SwitchProfile(context);
    case Command::cmdDelay: return SetLinkDelay(context);

    case Command::cmdStatus: return ListStatus(context);
    case Command::cmdUtilization: return ListUtilization(context);
    case Command::cmdTime: return ListTime(context);
    case Command::cmdListCode: return ListCode(context);
    case Command::cmdListSource: return ListSource(context);
    case Command::cmdStackDump: return DumpStack(context);
    case Command::cmdInvalid: return output_.OutputLine("INVALID COMMAND");

    case Command::cmdOverallUtilization: return ChartOverallUtilization(context);
    case Command::cmdChannelChart: return ChartChannels(context);
    case Command::cmdMemAccess: return ChartMemoryAccesses(context);

    case Command::cmdNone: return;
    }
}

void Dispatcher::ResetProgram() {
    // Holds an exception back while the breakpoints, the machine and the files are given up, and
    // raises it again at the end. A Refusal does not get this far, since DispatchCommand has
    // already shown it.
    std::exception_ptr failure;
    try {
        DispatchCommand(Command::cmdTerminate);
    } catch (...) {
        failure = std::current_exception();
    }
    session_.debugger.BreakpointTable.fill({});
    session_.EndRun();
    session_.runnable = false;
    output_.OutputLine();
    session_.files.CloseTemporaryFiles();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vorlan
