/*
 * Runs one program of two processes with words 8 to 12 watched, and compares what each process did
 * to them with an exact sequence. Perform leaves the events in the session's charts,
 * ReadMemoryAccesses fetches them from there, and AccessesOf splits them by process, so the
 * interleaving of the two is not checked.
 */
#include "support/driver.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace vorlan::test {
namespace {

using enum AccessKind;
using Access = std::pair<int32_t, AccessKind>;

// The variables are the words 8 to 12. The child waits for d, and then spins until the main program lets the
// lock go.
constexpr std::string_view Accesses = R"(PROGRAM kinds;
VAR guard: SPINLOCK; c, d: CHANNEL OF INTEGER; n: INTEGER; p: ^INTEGER;
BEGIN
  LOCK(guard);
  FORK BEGIN n := d; LOCK(guard); UNLOCK(guard) END;
  IF c? THEN n := 0;
  c := 1;
  n := c;
  DURATION(100);
  d := 2;
  DURATION(100);
  UNLOCK(guard);
  JOIN;
  NEW(p); DISPOSE(p);
  FOR n := 1 TO 2 DO
END.)";

std::vector<Access> AccessesOf(const std::vector<MemoryAccessEvent>& events, int32_t process) {
    std::vector<Access> accesses;
    for (const MemoryAccessEvent& event : events) {
        if (event.process == process)
            accesses.emplace_back(event.location, event.kind);
    }
    return accesses;
}

TEST(MemoryRecord, TellsHowEachInstructionTouchesAWord) {
    CompiledProgram program(Accesses);
    program.Perform({"memory=8..12", "run"});
    const std::vector<MemoryAccessEvent> events = ReadMemoryAccesses(program.session.charts);

    // Words 8 to 12 are guard, c, d, n and p. Nothing has been sent when c? is evaluated, so it
    // leaves a plain read and n := 0 is skipped.
    EXPECT_THAT(AccessesOf(events, 0),
                testing::ElementsAre(Access{8, maLock}, Access{9, maRead}, Access{9, maChanWrite},
                                     Access{9, maChanRead}, Access{11, maWrite}, Access{10, maChanWrite},
                                     Access{8, maUnlock}, Access{12, maWrite}, Access{12, maWrite},
                                     Access{11, maWrite}, Access{11, maWrite}));
    // The DURATION calls let the child reach d before it has a value, and the lock before it is
    // free; otherwise maChanWait and maSpin could be absent.
    EXPECT_THAT(AccessesOf(events, 1),
                testing::ElementsAre(Access{10, maChanWait}, Access{10, maChanRead}, Access{11, maWrite},
                                     Access{8, maSpin}, Access{8, maLock}, Access{8, maUnlock}));
}

} // namespace
} // namespace vorlan::test
