// Small programs for the tests that drive the windows.
#pragma once

namespace vorlan::test {

/// Lines 4 and 5 hold code; line 2 holds none.
inline constexpr char HelloProgram[] = "program Hello;\n"
                                       "(* prints two lines *)\n"
                                       "begin\n"
                                       "  writeln('one');\n"
                                       "  writeln('two');\n"
                                       "end.\n";

inline constexpr char RingProgram[] = "program Pass;\n"
                                      "architecture ring(3);\n"
                                      "var c: channel of integer; i: integer;\n"
                                      "begin\n"
                                      "  c := 7;\n"
                                      "  i := c;\n"
                                      "end.\n";

} // namespace vorlan::test
