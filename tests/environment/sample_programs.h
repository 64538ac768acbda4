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

/// Its listing is one line, which wraps to about the height of the error pane at the window's first size.
inline constexpr char ColoursProgram[] = "PROGRAM Colours;\n"
                                         "(* begin inside a comment, and a string: 'x' *)\n"
                                         "VAR beginning, my_var: INTEGER;\n"
                                         "    r: REAL; c: CHAR; b: BOOLEAN;\n"
                                         "BEGINZq\n"
                                         "\tbeginning := 1;\t{ begin in braces }\n"
                                         "\tmy_var := beginning DIV 2 MOD 3;\n"
                                         "\tBegin\n"
                                         "\t\tWRITELN('begin end : 1', my_var:4, %MYID)\n"
                                         "\tend;\n"
                                         "\tIF (my_var > 0) AND NOT (r = 1.5) THEN c := 'A' ELSE b := TRUE\n"
                                         "END.\n";

} // namespace vorlan::test
