// A small program whose every instruction and time is known, for the tests of the commands.
#pragma once

#include <string_view>

namespace vorlan::test {

// Line 3 takes 1 unit, line 4 takes 3, line 5 takes 4, each round of line 6 takes 6, line 7 takes 5 and line
// 8 takes 1: 32 in all. Clock is the next multiple of 10 above the time used. i is word 8 and sum word 9.
inline constexpr std::string_view Counting = R"(PROGRAM count;
VAR i, sum: INTEGER;
BEGIN
  sum := 0;
  FOR i := 1 TO 3 DO
    sum := sum + i;
  WRITELN(sum)
END.
)";

inline constexpr const char* CountingStatistics =
    "[box] Performance Statistics for Program | COUNT     : |   Sequential Execution Time:  32 | "
    "  Parallel Execution Time:  32 |   Speedup:    1.00 |   Number of Processors Used: 1";

} // namespace vorlan::test
