// The execution engine's one entry point.
#pragma once

#include "compiler/output_text.h"
#include "simulator/host.h"
#include "simulator/session.h"

namespace vorlan {

/// Executes instructions until ProgramStatus is no longer stRunning, and completes the files that they wrote.
/// The session must have a machine. A FileError ends the run with stFileError, and is passed on.
///
/// It changes CommandCode, from which the environment learns what happened last: a channel write leaves
/// cmdWatchValue, and a cancelled "Data Input" box cmdTerminate.
void ExecuteProgram(Session& session, OutputText& output, const Host& host);

} // namespace vorlan
