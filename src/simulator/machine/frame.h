// Activation records. A frame holds a header, the parameters, the variables, and an expression stack.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/machine/machine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorlan {

/// The words of the header.
enum FrameWord : int32_t {
    FrameResult,
    FrameReturn,      // the instruction after the call
    FrameStaticLink,  // the frame of the enclosing routine
    FrameDynamicLink, // the caller's frame
    FrameRoutine,     // its tab entry
    FrameShareCount,  // the processes that use the frame
    FrameBlockSize,
    FrameCallerTop,
};

/// The main program's frame.
inline constexpr int32_t MainFrame = 0;

/// The highest level at which the process has a frame.
int32_t InnermostLevel(const ProcessRecord& process);

/// The frame of that level.
int32_t InnermostFrame(const ProcessRecord& process);

/// The tab entry of the frame's routine; nothing when the header has been spoilt.
std::optional<int32_t> RoutineOfFrame(const ProgramTables& tables, const Machine& machine, int32_t frame);

/// The btab entry of the block that the process has active at a static level; nothing when its frame has been
/// spoilt.
std::optional<int32_t> BlockAtLevel(const ProgramTables& tables, const Machine& machine,
                                    const ProcessRecord& process, int32_t level);

/// The padded name of the routine that the frame belongs to, looking through VAR-block statements. It is the
/// program's name for the main frame, and for a frame that has been spoilt.
const std::string& RoutineName(const ProgramTables& tables, const Machine& machine, int32_t frame);

/// Where the process finds a variable of a simple type: in its own copy when it is a FORALL index.
int32_t OwnCopyOf(const Machine& machine, const ProcessRecord& process, int32_t address);

} // namespace vorlan
