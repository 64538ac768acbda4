// Every instruction costs virtual time, so the code of each construct is pinned down to the operand.
#include "compiler/compilation.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;

struct Shape {
    const char* statements;
    // An operand pair is written as soon as one part is nonzero: a lone number is y, as in 24(5),
    // and a zero y still shows after a nonzero x, as in 23(3,0). A pushed NIL or FALSE is
    // therefore a bare 24.
    const char* code;
};

// Cells: i 8, j 9, x 10, b 11, c 12, k 13, p 14, r 15, s 18, a 21, m 24, ci 30, cx 31, cr 32, cs 33, o 35.
// The first WITH cell is 39. atab: a 1, m 2 and 3, cs 4.
constexpr std::string_view Variables =
    "CONST half = 0.5; TYPE Rec = RECORD f, g, h: INTEGER END; "
    "VAR i, j: INTEGER; x: REAL; b: BOOLEAN; c: CHAR; k: SPINLOCK; p: ^Rec; "
    "r, s: Rec; a: ARRAY [1..3] OF INTEGER; m: ARRAY [1..2, 1..3] OF INTEGER; "
    "ci: CHANNEL OF INTEGER; cx: CHANNEL OF REAL; cr: CHANNEL OF Rec; "
    "cs: ARRAY [1..2] OF CHANNEL OF INTEGER; o: RECORD n: INTEGER; inner: Rec END;";

// Each row is compiled as a program of its own, so cells, constants and code addresses start
// afresh. A row that does not compile yields its listing in place of code, and the failure then
// shows the compiler's messages.
void ExpectShapes(std::string_view declarations, std::initializer_list<Shape> shapes) {
    for (const Shape& shape : shapes)
        EXPECT_EQ(Compilation(Program(declarations, shape.statements)).MainCode(), shape.code)
            << shape.statements;
}

// Operators follow their operands, so the order of the numbers shows the precedence. In -j * 2 + 3
// the product 57 comes before the negation 36, since the sign covers the whole first term. Integer
// literals are pushed one by one and not folded, while a real one is given by its index: half is
// 87(1) and 2.5 is 87(2).
TEST(CodeShape, Expressions) {
    ExpectShapes(
        Variables,
        {
            {"i := -j * 2 + 3", "0(1,8) 1(1,9) 24(2) 57 36 24(3) 52 38"},
            {"i := 1 - (2 DIV 3 MOD 4 SHL 5 SHR 6)",
             "0(1,8) 24(1) 24(2) 24(3) 58 24(4) 59 24(5) 109 24(6) 110 53 38"},
            {"x := 7 / 2", "0(1,10) 24(7) 24(2) 88 38"},
            {"x := i * half + 2.5", "0(1,10) 1(1,8) 87(1) 57 87(2) 52 38"},
            {"b := NOT b OR b AND TRUE XOR FALSE", "0(1,11) 1(1,11) 35 1(1,11) 24(1) 56 51 24 108 38"},
            {"b := (i < x) = (c >= 'A')", "0(1,11) 1(1,8) 1(1,10) 47 1(1,12) 24(65) 50 45 38"},
            {"b := (1 <= 2) > (p <> NIL)", "0(1,11) 24(1) 24(2) 48 1(1,14) 24 46 49 38"},
            {"i := m[1, j] + m[1][j]",
             "0(1,8) 0(1,24) 24(1) 21(2) 1(1,9) 21(3) 34 0(1,24) 24(1) 21(2) 1(1,9) 21(3) 34 52 38"},
            {"i := p^.g", "0(1,8) 0(1,14) 34(1) 24(1) 52 34 38"},
            {"i := ABS(i); x := SQR(x)", "0(1,8) 1(1,8) 8 38 0(1,10) 1(1,10) 8(3) 38"},
            {"x := SQRT(4) + SIN(x) + CLOCK", "0(1,10) 24(4) 26 8(15) 1(1,10) 8(11) 52 8(20) 52 38"},
            {"c := SUCC(CHR(ORD(ODD(%MYID))))", "0(1,12) 8(22) 8(4) 8(6) 8(5) 8(7) 38"},
        });
}

// The types decide which instruction ends an assignment. An integer stored in a REAL takes 91 in
// place of 38, and one sent on a REAL channel takes 92 in place of 66. Records and rows are copied
// between addresses by 23 with their size, here 3 cells.
TEST(CodeShape, AssignmentsAndChannels) {
    ExpectShapes(Variables, {
                                {"x := 1; p := NIL", "0(1,10) 24(1) 91 0(1,14) 24 38"},
                                {"r := s", "0(1,15) 0(1,18) 23(3,0)"},
                                {"m[1] := m[2]", "0(1,24) 24(1) 21(2) 0(1,24) 24(2) 21(2) 23(3,0)"},
                                {"ci := 5; cx := 5", "0(1,30) 24(5) 66(1) 0(1,31) 24(5) 92(1)"},
                                {"cr := r; r := cr", "0(1,32) 0(1,15) 98(3) 66(3) 0(1,15) 64(1,32) 23(3,0)"},
                                {"cs[1] := cs[2]", "0(1,33) 24(1) 21(4) 0(1,33) 24(2) 21(4) 71 66(1)"},
                                {"b := ci? AND cs[1]?", "0(1,11) 95(1,30) 0(1,33) 24(1) 21(4) 94 56 38"},
                            });
}

// Jump operands are indexes into CodeArray, and the main code starts at 0 here; a target just past
// the last number is the halt. In the CASE row 12(5) leads to a table of label and body pairs: 7
// and -8 both go to 2, 9 goes to 4, and a bare 10 closes it. The %SEQOFF moves the loop heads off
// 0, so that the jumps back show an operand.
TEST(CodeShape, ControlStatements) {
    ExpectShapes(Variables,
                 {
                     {"IF b THEN JOIN", "1(1,11) 11(3) 85"},
                     {"IF b THEN JOIN ELSE %SEQON", "1(1,11) 11(4) 85 10(5) 107"},
                     {"%SEQOFF; WHILE b DO JOIN", "106 1(1,11) 11(5) 85 10(1)"},
                     {"%SEQOFF; REPEAT JOIN; JOIN UNTIL b", "106 85 85 1(1,11) 11(1)"},
                     {"FOR i := 1 TO 9 DO JOIN", "0(1,8) 24(1) 24(9) 14(6) 85 15(4)"},
                     {"FOR c := 'B' DOWNTO 'A' DO", "0(1,12) 24(66) 24(65) 16(5) 17(4)"},
                     {"CASE i OF 7, -8: JOIN; 9: ; END",
                      "1(1,8) 12(5) 85 10(12) 10(12) 13(7) 13(2) 13(-8) 13(2) 13(9) 13(4) 10"},
                     {"WITH o DO WITH inner DO g := n",
                      "0(1,39) 0(1,35) 38 0(1,40) 1(1,39) 24(1) 52 38 1(1,40) 24(1) 52 1(1,39) 24 52 34 38"},
                 });
}

// The strings of a program share one pool, so 28 carries the offset and the 24 before it the
// length: 'ab' is 24(2) 28, and 'x = ' behind it is 24(4) 28(2). NEW and DISPOSE carry the size of
// the record that p points to, 3 cells.
TEST(CodeShape, StandardProcedures) {
    ExpectShapes(
        Variables,
        {
            {"WRITE('ab'); WRITELN('x = ', i:5)", "89 24(2) 28 90 89 24(4) 28(2) 1(1,8) 24(5) 30(2) 63 90"},
            {"WRITE(b, x:8:2); WRITELN", "89 1(1,11) 29(3) 1(1,10) 24(8) 24(2) 37 90 89 63 90"},
            {"READ(c); READLN(a[1], x); READLN",
             "0(1,12) 27(4) 0(1,21) 24(1) 21(1) 27(2) 0(1,10) 27(1) 62 62"},
            {"NEW(p); DISPOSE(p)", "0(1,14) 99(3) 0(1,14) 100(3)"},
            {"LOCK(k); DURATION(9); UNLOCK(k)", "0(1,13) 101 24(9) 93 0(1,13) 102"},
        });
}

// In the first row the body starts at 9, which 104(9,0) names, and 10(16) jumps round it to the
// 76(6) that closes the loop. The index is read by 73 in the body, by 81 in an @ or PORT part, and
// by the plain 1(1,8) after the loop. In a PORT part 82 and 83 enclose the loop over a range, and
// a single index has 84 in place of an upper bound.
TEST(CodeShape, ParallelStatements) {
    ExpectShapes(
        Variables,
        {
            {"FORALL i := 1 TO 3 DO a[i] := i; j := i",
             "0(1,8) 24(1) 24(3) 24(1) 4 75(17) 79 74 10(16) 0(1,21) 73(1,8) 21(1) 73(1,8) 38 104(9,0) 70 "
             "76(6) 5 0(1,9) 1(1,8) 38"},
            {"FORALL i := 1 TO 8 GROUPING 2 DO (@i PORT a[i])",
             "0(1,8) 24(1) 24(8) 24(2) 4 75(19) 81 0(1,21) 81 84 82(14) 21(1) 80 83(10) 74 10(18) 104(16,0) "
             "70 76(6) 5"},
            {"FORK", "111 79 67 7(5) 69"},
            {"FORK (@3) JOIN", "111 24(3) 67 7(6) 85 69"},
            {"FORK (PORT i; r; p^.g)",
             "111 79 0(1,8) 80 0(1,15) 97(3) 0(1,14) 34(1) 24(1) 52 80 67 7(14) 69"},
            {"FORK (PORT m[1..2])", "111 79 0(1,24) 24(1) 24(2) 82(9) 21(2) 97(3) 83(5) 67 7(12) 69"},
            {"FORK (PORT m[1, 2..3])",
             "111 79 0(1,24) 24(1) 84 82(14) 21(2) 24(2) 24(3) 82(13) 21(3) 80 83(9) 83(5) 67 7(17) 69"},
            {"WITH r DO FORK g := 1", "0(1,39) 0(1,15) 38 111 79 67 7(13) 1(1,39) 24(1) 52 24(1) 38 69"},
        });
}

// The bound i is still the ordinary variable, hence 1(1,8). In the second row the inner loop takes
// the same name, and DURATION(i) behind it must again read the private index of the outer loop,
// 73(1,8).
TEST(CodeShape, AForallIndexIsPrivateJustInsideItsOwnBody) {
    ExpectShapes(
        "VAR i: INTEGER;",
        {
            {"FORALL i := 1 TO i DO", "0(1,8) 24(1) 1(1,8) 24(1) 4 75(12) 79 74 10(11) 104(9,0) 70 76(6) 5"},
            {"FORALL i := 1 TO 2 DO BEGIN FORALL i := 1 TO 2 DO; DURATION(i) END",
             "0(1,8) 24(1) 24(2) 24(1) 4 75(27) 79 74 10(26) 0(1,8) 24(1) 24(2) 24(1) 4 75(21) 79 74 10(20) "
             "104(18,0) 70 76(15) 5 73(1,8) 93 104(9,0) 70 76(6) 5"},
        });
}

// Entries: f 47, p 49, q 52, test 55. The routines' four exit instructions come before the main code.
constexpr std::string_view Routines = "TYPE Row = ARRAY [1..3] OF INTEGER; Pipe = CHANNEL OF INTEGER; "
                                      "VAR i: INTEGER; a: Row; c: Pipe; "
                                      "FUNCTION f(n: INTEGER): INTEGER; BEGIN END; "
                                      "PROCEDURE p(n: INTEGER; r: Row); BEGIN END; "
                                      "PROCEDURE q(VAR n: INTEGER; VAR d: Pipe); BEGIN END; "
                                      "PROCEDURE test(b: BOOLEAN); BEGIN END;";

// The operand of 19 is 7 plus the cells of the parameters: 19(8) for f with one cell, 19(11) for p
// with one and a row of three. Jumps count from the start of CodeArray, where the routines take 0
// to 3, so 75(20) in the FORALL row leads to the last instruction printed.
TEST(CodeShape, Calls) {
    ExpectShapes(
        Routines,
        {
            {"p(f(1), a)", "18(49) 18(47) 24(1) 19(8) 0(1,9) 22(3) 19(11)"},
            {"q(a[1], c)", "18(52) 0(1,9) 24(1) 21(1) 86 0(1,12) 19(9)"},
            {"test(c?)", "18(55) 95(1,12) 19(8)"},
            // Only the statement's own call gets the parameval.
            {"FORK p(f(1), a)", "111 79 67(1) 7(17) 18(49) 18(47) 24(1) 19(8) 0(1,9) 22(3) 78(4) 19(11) 69"},
            {"FORK i := f(1)", "111 79 67 7(14) 0(1,8) 18(47) 24(1) 19(8) 38 69"},
            {"FORALL i := 1 TO 2 DO test(TRUE)", "0(1,8) 24(1) 24(2) 24(1) 4 75(20) 79 74(1) 10(19) 18(55) "
                                                 "24(1) 78(1) 19(8) 104(13,1) 70 76(10) 5"},
            {"VAR v: INTEGER; BEGIN v := f(i) END", "18(57) 19(7) 0(2,8) 18(47) 1(1,8) 19(8) 3(1,2) 38 105"},
        });
}

TEST(CodeShape, ParametersAndResultsInsideARoutine) {
    Compilation program(Program("TYPE Row = ARRAY [1..3] OF INTEGER; Pipe = CHANNEL OF INTEGER; "
                                "FUNCTION f(VAR n: INTEGER; VAR r: Row; VAR c: Pipe): REAL; "
                                "BEGIN f := n; n := c; r := r; IF c? THEN f := f(n, r, c) END;"));
    // MainCode() starts at the main program's address, so giving it f's address prints f instead.
    // The main program has no statements, so just its halt follows and the text ends with f's own
    // 33.
    program.tables.tab[MainProgramEntry].ADR = program.Entry("f").ADR;
    // Cell 0 of the frame, 0(2,0), takes the result. A VAR parameter's cell holds an address, so
    // 1(2,8) gives the address of n and 2(2,8) its value.
    EXPECT_EQ(program.MainCode(),
              "0(2,0) 2(2,8) 91 1(2,8) 65(2,10) 38(1) 1(2,9) 1(2,9) 23(3,1) 96(2,10) 11(22) "
              "0(2,0) 18(44) 1(2,8) 86 1(2,9) 86 1(2,10) 86 19(10) 3(1,2) 38 33");
}

// Field f lies at offset 1 in r and at 0 in s, so a mix-up of the two records would change the
// code. The inner WITH uses cell 8 of the block's own frame, and the store of 5 must go through
// the outer cell 11 again.
TEST(CodeShape, AWithInsideAVarBlockLeavesTheOuterWithAlone) {
    ExpectShapes("VAR r: RECORD a, f: INTEGER END; s: RECORD f: INTEGER END;",
                 {{"WITH r DO BEGIN VAR BEGIN WITH s DO END; f := 5 END",
                   "0(1,11) 0(1,8) 38 18(47) 19(7) 0(2,8) 0(1,10) 38 105 1(1,11) 24(1) 52 24(5) 38"}});
}

TEST(CodeShape, EverySendKnowsItsChannelType) {
    const Compilation program(Program("VAR a: CHANNEL OF CHAR; b: CHANNEL OF REAL;", "b := 1; a := 'x'"));
    // SendTypes is indexed by the position of the send. Each assignment takes three instructions
    // here, so the sends stand at 2 and 5.
    EXPECT_EQ(program.tables.SendTypes[2], 2);
    EXPECT_EQ(program.tables.SendTypes[5], 1);
}

TEST(LineMap, ASmallProgram) {
    const Compilation program("PROGRAM P;\r\nVAR I: INTEGER;\r\nBEGIN\r\nI := 1\r\nEND.\r\nnever read\r\n");
    const ProgramTables& tables = program.tables;
    EXPECT_EQ(program.MainCode(), "6 0(1,8) 24(1) 38");
    EXPECT_EQ(tables.CodeArray[0].Op, Opcode::linemark);
    EXPECT_EQ(tables.CodeArray[5].Op, Opcode::halt);
    EXPECT_EQ(tables.CodeLength, 6);
    EXPECT_EQ(tables.LineCount, 5);
    // Element n is the first instruction of line n, and the element after the last line holds
    // CodeLength, here 6. The line after the final period is not counted.
    EXPECT_THAT(tables.LineStart, ElementsAre(0, 0, 0, 1, 2, 5, 6));
    EXPECT_THAT(tables.btab[MainBlock], testing::FieldsAre(42, 41, 8, 9));
    EXPECT_EQ(tables.ProgramName, "P         ");
    EXPECT_THAT(program.output, ElementsAre(""));
}

TEST(LineMap, ALineThatOpensWithAKeywordStartsAtItsOwnCode) {
    const Compilation program("PROGRAM P; VAR b: BOOLEAN; BEGIN IF (b)\n" // 0
                              "THEN b := (b)\n"                           // 2, after the conditional jump
                              "ELSE\n"                                    // 6, after the jump: a linemark
                              "(* nothing *)\n"                           // 7
                              "REPEAT b := (b)\n"                         // 7
                              "UNTIL (b)\n"                               // 10, after the store
                              "END.");                                    // 12, after the conditional jump
    EXPECT_EQ(program.MainCode(), "1(1,8) 11(6) 0(1,8) 1(1,8) 38 10(12) 6 0(1,8) 1(1,8) 38 1(1,8) 11(7)");
    EXPECT_THAT(program.tables.LineStart, ElementsAre(0, 0, 2, 6, 7, 7, 10, 12, 13));
}

TEST(LineMap, ANameThatEndsItsLineIsLoadedOnTheNext) {
    const Compilation program("PROGRAM P; VAR b: BOOLEAN; BEGIN IF b\nTHEN END.");
    EXPECT_EQ(program.MainCode(), "6 1(1,8) 11(3)");
    EXPECT_THAT(program.tables.LineStart, ElementsAre(0, 0, 1, 4));
}

TEST(LineMap, LinemarksFallInsideOrOutsideALoopAsTheSymbolsAreRead) {
    const Compilation program("PROGRAM P; VAR i: INTEGER; BEGIN JOIN;\n"
                              "REPEAT\n"
                              "UNTIL TRUE;\n"
                              "WHILE\n"
                              "TRUE DO;\n"
                              "FOR i := 1 TO 2 DO\n"
                              "BEGIN\n"
                              "END\n"
                              "END.");
    // The REPEAT jumps back to 1, so the linemark there runs on every pass. The WHILE jumps back
    // to 5, behind its linemark at 4, which runs once. Both linemarks of the FOR body, 12 and 13,
    // lie inside the loop.
    EXPECT_EQ(program.MainCode(),
              "85 6 24(1) 11(1) 6 24(1) 11(8) 10(5) 0(1,8) 24(1) 24(2) 14(15) 6 6 15(12)");
}

} // namespace
} // namespace vorlan::test
