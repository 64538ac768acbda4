// The one entry through which the environment, the views and the test driver work the simulator.
#pragma once

#include "compiler/output_text.h"
#include "simulator/completing_boxes.h"
#include "simulator/host.h"
#include "simulator/session.h"

#include <string_view>

namespace vorlan {

enum class CompileOutcome { clean, errorsListed, stopped };

class Dispatcher {
public:
    Dispatcher(Session& session, const Host& host);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    /// Copies the source into the temporary folder and compiles it there; the listing is left in
    /// ErrorFileName. A stopped compile shows its box. Raises FileError when the files cannot be set up.
    CompileOutcome Compile(std::string_view source);

    /// Performs the command in the command block, and returns when it is done.
    void DispatchCommand();
    /// Stores the code first.
    void DispatchCommand(Command code);

    /// The simulator's share of Program Reset: sends cmdTerminate, ends the pending line, closes the
    /// files, frees the breakpoints and gives up the machine. All of it is done even when it raises.
    void ResetProgram();

private:
    CompileOutcome CompileSourceCopy(OutputFile& errorFile);
    void Perform(Command code);

    Session& session_;
    Host host_;
    CompletingBoxes outputBoxes_;
    OutputText output_;
};

} // namespace vorlan
