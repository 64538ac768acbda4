// Compiles a program and works it through the real dispatcher, without a window. The steps are
//
//   LinkDelay=N  PacketSize=N  MsgInitTime=N  SwitchTime=N  SwitchLimit=N  CreationTime=N  ChannelTime=N
//   seed=N  congestion  profile=N  alarm=N  memory=FROM..TO  input=FILE  answer=TEXT
//   run  continue  step=N  reset  break=LINE  trace=PROCESS:VARIABLE  write=PROCESS:VARIABLE
//   status  time  utilization  breaks  code
#pragma once

#include "simulator/dispatcher.h"
#include "simulator/session.h"
#include "support/folders.h"
#include "support/recording_host.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::test {

using Steps = std::vector<std::string>;

class Driver {
public:
    /// The temporary files go into temp/ in the folder, from which the name of an input file counts too.
    explicit Driver(const std::filesystem::path& folder);

    /// Gives the compiler the bytes that the environment gives it for the same text in its editor.
    CompileOutcome Compile(std::string_view source);
    /// The error listing of the last compile.
    std::string Listing() const;

    /// Gives the transcript of the steps. An error shows as a box, as it does in the environment; a step that
    /// is none of the above raises std::invalid_argument.
    Lines Perform(const Steps& steps);
    /// Dispatches any command, and gives its transcript.
    Lines Dispatch(Command code, int32_t argument = 0);
    Lines DispatchForRange(Command code, int32_t from, int32_t to);
    Lines DispatchForVariable(Command code, int32_t process, std::string_view variable);

    /// Gives what has been shown since the last of these calls.
    Lines TakeTranscript();

    Session session;
    RecordingHost host;
    Dispatcher dispatcher;

private:
    void PerformStep(std::string_view step);
    bool PerformPlainStep(std::string_view name);
    bool PerformStepWithValue(std::string_view name, std::string_view value);
    bool SetParameter(std::string_view name, std::string_view value);
    void Send(Command code, int32_t argument = 0);
    void SendForRange(Command code, int32_t from, int32_t to);
    void SendForVariable(Command code, int32_t process, std::string_view variable);

    std::filesystem::path folder_;
};

/// A program compiled in a scratch folder of its own:
///
///     CompiledProgram program("PROGRAM p; BEGIN WRITELN(7) END.");
///     const Lines printed = PrintedLines(program.Perform({"profile=10", "run"}));
///     const auto profile = ReadProfile(program.session.charts);
class CompiledProgram : public ScratchFolder, public Driver {
public:
    /// Raises std::invalid_argument, with the listing, unless the compile is clean.
    explicit CompiledProgram(std::string_view source);
};

} // namespace vorlan::test
