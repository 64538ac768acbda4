// What the user is told when the program stops.
#pragma once

#include "compiler/output_text.h"
#include "simulator/session.h"

#include <string>

namespace vorlan {

// The forms in which every report gives a time, cut to whole units, and a speedup.
std::string TimeText(double time);
std::string SpeedupText(double speedup);

/// Says where the current process stands, and makes it the process to step. Its fetch has been undone.
void ReportBreak(Session& session, OutputText& output);

/// Called for each word that the current process's instruction, the one before its pc, reads or writes.
/// When the word is traced, reports the access and stops the program after that instruction.
void CheckTraceHit(Session& session, OutputText& output, int32_t address);

/// The reason for a halt, if it was one, and then the statistics.
void ReportRunEnd(const Session& session, OutputText& output, Boxes& boxes);

} // namespace vorlan
