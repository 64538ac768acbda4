/*
 * Compiles small programs, runs them and compares what they print, covering expressions,
 * statements, calls, halts and input. ProgramWith wraps the tested statements in a fixed set of
 * declarations, CompiledProgram performs the steps, and PrintedLines picks the program's lines
 * from the transcript. Tests that need the boxes, the input file or the machine after a halt keep
 * the CompiledProgram, since its state lasts from one Perform to the next.
 */
#include "support/driver.h"

#include <gmock/gmock.h>

#include <deque>
#include <sys/stat.h>

namespace vorlan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The statements stand on line 2, and so do the routines.
std::string ProgramWith(const std::string& statements, const std::string& routines = "") {
    return "PROGRAM t; TYPE node = RECORD v, w: INTEGER END; block = ARRAY [1..40] OF INTEGER; "
           "VAR i, j, lowest: INTEGER; x: REAL; ch: CHAR; a: block; p, q: ^node; c: CHANNEL OF INTEGER; "
           "many: ARRAY [1..1000] OF CHANNEL OF INTEGER; big: ^ARRAY [1..900000] OF INTEGER;\n" +
           routines + " BEGIN lowest := 1 SHL 31; " + statements + " END.";
}

Lines Printed(const std::string& statements, const Steps& steps = {"run"}) {
    return PrintedLines(CompiledProgram(ProgramWith(statements)).Perform(steps));
}

std::string HaltLine(const std::string& reason) {
    return "*** HALT AT 2 IN PROCESS 0 BECAUSE OF " + reason;
}

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(Expression, HasItsValue) {
    // Integers wrap at 32 bits: lowest - 1 is 2147483647 and SQR(65536) is 0. Shift counts are
    // taken modulo 32, so SHL 33 shifts by 1 and SHR (-31) does too, and SHR fills with zeros.
    // ROUND takes a half to the even neighbour, while printed reals are cut, not rounded:
    // 2.999:6:2 gives 2.99. A number wider than its field is printed whole.
    const Cases cases = {
        {"(-7) DIV 2, (-7) MOD 2:3, 7 MOD (-2):2", "-3 -1 1"},
        {"1 + 2.5:3:1, 7 / 2:4:1, -(0.5 * 3):5:1, 3 = 3.0:5, 2.5 < 2:6", "3.5 3.5 -1.5 TRUE FALSE"},
        {"lowest - 1, ABS(lowest):12, -lowest:12, SQR(65536):2", "2147483647 -2147483648 -2147483648 0"},
        {"TRUE XOR TRUE, TRUE XOR FALSE:5, NOT TRUE OR TRUE:5, TRUE AND FALSE:6", "FALSE TRUE TRUE FALSE"},
        {"1 SHL 33, (-1) SHR 28:3, 8 SHR (-31):2", "2 15 4"},
        {"ROUND(2.5), ROUND(3.5):2, ROUND(-2.5):3, TRUNC(-2.9):3, ROUND(65536.0 * 65536 + 5):2",
         "2 4 -2 -2 5"},
        {"ODD(-3), ORD('A'):3, CHR(66):2, SUCC('a'):2, PRED('b'):2, 'a' < 'b':5", "TRUE 65 B b a TRUE"},
        {"SQRT(16):3:1, EXP(0):4:1, LN(1):4:1, SIN(0):4:1, COS(0):4:1, 4 * ARCTAN(1):7:4",
         "4.0 1.0 0.0 0.0 1.0 3.1415"},
        {"ABS(-1.5):3:1, SQR(1.5):5:2, ABS(x):4:1, TRUNC(x + 2):2", "1.5 2.25 0.0 2"},
        {"EOF, EOLN:6, %SELF:2, %MYID:2, p = NIL:5", "FALSE FALSE 0 0 TRUE"},
        {"0.5", "0.50000000000000000000"},
        {"2.999:4, 2.999:6:2, 2.7:3:0, 12345:2", "2.9990  2.99  212345"},
    };
    for (const auto& [items, line] : cases)
        EXPECT_THAT(Printed("WRITELN(" + items + ")"), ElementsAre(line)) << items;
}

TEST(Statement, HasItsEffect) {
    // Several cases count on variables that start at 0. A FOR without a turn leaves its variable
    // alone, hence the 9, and a finished one leaves it at the last value, 3. DISPOSE sets its
    // pointer to NIL. The inner i is a new variable, so the outer one still prints 1. The last
    // line has 132 characters, which still fits.
    const Cases cases = {
        {"i := 9; FOR i := 2 TO 1 DO WRITE('never'); WRITE(i); FOR i := 1 TO 3 DO; WRITE(i)", "93"},
        {"FOR ch := 'c' DOWNTO 'a' DO WRITE(ch)", "cba"},
        {"FOR i := 1 TO 3 DO CASE i OF 3, 1: WRITE('o'); 2: WRITE('e') END", "oeo"},
        {"REPEAT i := i + 2 UNTIL i > 4; WHILE i > 1 DO i := i - 4; IF i < 0 THEN WRITE(i) ELSE WRITE('no')",
         "-2"},
        {"NEW(p); NEW(q); WITH p^ DO w := 4; q^ := p^; DISPOSE(p); WRITE(q^.w, p = NIL)", "4TRUE"},
        {"i := 1; VAR i: INTEGER; BEGIN i := i + 5; j := i END; WRITE(i, j)", "15"},
        {"WRITE('a':131, 'b')", std::string(130, ' ') + "ab"},
    };
    for (const auto& [statements, line] : cases)
        EXPECT_THAT(Printed(statements), ElementsAre(line)) << statements;
}

TEST(Call, PassesValuesAndVariablesAndFindsOuterFrames) {
    const std::string routines =
        "PROCEDURE change(copy: block; VAR original: block); BEGIN copy[1] := 7; original[2] := copy[1] END; "
        "FUNCTION half(n: INTEGER): REAL; BEGIN half := n / 2 END; "
        "PROCEDURE outer(depth: INTEGER); "
        "  PROCEDURE inner; BEGIN IF depth > 0 THEN outer(depth - 1); WRITE(depth) END; BEGIN inner END;";
    CompiledProgram program(
        ProgramWith("change(a, a); WRITE(a[1], a[2], 1 + half(3):4:1); outer(2)", routines));
    // The copy takes the 7 in its first element, so a[1] stays 0, while a[2] gets it through the
    // VAR parameter. Each inner finds the depth of the outer call that it belongs to and writes it
    // after the deeper calls return: 0, 1, 2.
    EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre("07 2.5012"));
}

TEST(Halt, IsReportedInTheFormAndInABoxBeforeTheStatistics) {
    CompiledProgram program(ProgramWith("WRITE('so far'); FORK i := 1 DIV j"));
    const std::string line = "*** HALT AT 2 IN PROCESS 1 BECAUSE OF DIVISION BY 0";
    EXPECT_THAT(program.Perform({"run"}), ElementsAre("so far", line, "", "[box] " + line,
                                                      testing::StartsWith("[box] Performance Statistics")));
}

TEST(Halt, GivesItsReason) {
    // Each level leaves its left operand on the expression stack while the right one is worked
    // out, so 30 levels need more words than the main program has.
    std::string deep = "1";
    for (int depth = 0; depth < 30; ++depth)
        deep = "1 + (" + deep + ")";
    // Most cases sit just past a limit or break one rule. j, p and ch keep their starting values,
    // so j divides by 0, p is NIL and PRED(ch) has no character to give. CHR(200) is a valid
    // value, but writing it halts. In the double DISPOSE, q still holds the address after p has
    // become NIL.
    const Cases cases = {
        {"i := 7 MOD j", "DIVISION BY 0"},
        {"x := 7.0 / j", "DIVISION BY 0"},
        {"a[0] := 1", "INVALID INDEX"},
        {"i := a[41]", "INVALID INDEX"},
        {"i := " + deep, "EXPRESSION EVALUATION OVERFLOW"},
        {"FOR i := 1 TO 4001 DO WRITELN", "TOO MUCH OUTPUT"},
        {"WRITE(1:133)", "LINE TOO LONG"},
        {"ch := CHR(256)", "INVALID CHARACTER"},
        {"ch := SUCC(CHR(255))", "INVALID CHARACTER"},
        {"ch := PRED(ch)", "INVALID CHARACTER"},
        {"WRITE(CHR(200))", "INVALID CHARACTER"},
        {"NEW(big); NEW(big)", "STORAGE OVERFLOW"},
        {"FORALL i := 1 TO 2 GROUPING 0 DO j := i", "ILLEGAL GROUP SIZE"},
        {"i := p^.w", "ILLEGAL MEMORY REFERENCE"},
        {"DISPOSE(p)", "ILLEGAL MEMORY REFERENCE"},
        {"NEW(p); q := p; DISPOSE(p); DISPOSE(q)", "ILLEGAL MEMORY REFERENCE"},
        {"CASE i OF 1: j := 1 END", "UNDEFINED CASE"},
        {"FOR i := 1 TO 1000 DO many[i] := i", "TOO MANY CHANNELS OPEN"},
        {"WHILE TRUE DO c := 1", "CHANNEL BUFFER OVERFLOW"},
        {"WHILE TRUE DO FORK j := 1", "TOO MANY PROCESSES"},
        {"FORK (@ 512) j := 1", "INVALID PROCESSOR NUMBER"},
        {"FORK (@ -1) j := 1", "INVALID PROCESSOR NUMBER"},
        {"x := LN(0)", "ARITHMETIC ERROR"},
        {"x := SQRT(-1)", "ARITHMETIC ERROR"},
        {"x := EXP(1000)", "ARITHMETIC ERROR"},
        {"x := 1E100; x := x * x * x * x", "ARITHMETIC ERROR"},
        {"i := TRUNC(3E9)", "ARITHMETIC ERROR"},
        {"i := ROUND(1E19)", "ARITHMETIC ERROR"},
        {"i := lowest DIV (-1)", "ARITHMETIC ERROR"},
        {"i := lowest MOD (-1)", "ARITHMETIC ERROR"},
    };
    for (const auto& [statements, reason] : cases)
        EXPECT_THAT(Printed(statements), ElementsAre(HaltLine(reason))) << statements;
}

TEST(Halt, ComesOnlyBeyondTheLimit) {
    // One more WRITELN or one more open channel would halt, as the cases above show.
    EXPECT_THAT(Printed("FOR i := 1 TO 4000 DO WRITELN; FOR i := 1 TO 999 DO many[i] := i"),
                testing::IsEmpty());
    // A string that makes the line too long is still written.
    EXPECT_THAT(Printed("WRITE(1:131, 'ab')"),
                ElementsAre(std::string(130, ' ') + "1ab", HaltLine("LINE TOO LONG")));
}

TEST(Halt, ComesWhenAFunctionResultDoesNotFit) {
    // The main program's stack holds 29 words: here the target's address, the left operands and the result.
    const auto printed = [](int operands) {
        std::string sum = "one";
        for (int operand = 0; operand < operands; ++operand)
            sum = "1 + (" + sum + ")";
        const std::string one = "FUNCTION one: INTEGER; BEGIN one := 1 END;";
        return PrintedLines(CompiledProgram(ProgramWith("i := " + sum + "; WRITE(i)", one)).Perform({"run"}));
    };
    // The address, 27 left operands and the result fill the 29 words exactly; the 28th operand
    // leaves no room for the result.
    EXPECT_THAT(printed(27), ElementsAre("28"));
    EXPECT_THAT(printed(28), ElementsAre(HaltLine("EXPRESSION EVALUATION OVERFLOW")));
}

TEST(Halt, EndsARecursionWithoutEnd) {
    CompiledProgram program(ProgramWith("again", "PROCEDURE again; BEGIN again END;"));
    EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre(HaltLine("STORAGE OVERFLOW")));
    // The halt comes in a call, and every sum has the units of the turn that it ended, as the time has.
    const Machine& machine = *program.session.machine;
    const ProcessRecord& main = machine.MainProcess();
    const ProcessorRecord& processor = machine.ProcessorTable[main.processor];
    // Without this, sums that were all left at 0 would pass the comparison below.
    EXPECT_GT(main.time, 0);
    for (const double sum :
         {main.runtime, processor.virtime, processor.brktime, processor.pritme, machine.SeqTime})
        EXPECT_EQ(sum, main.time);
}

TEST(Halt, OfACallWithoutRoomStillBeginsASegment) {
    CompiledProgram program(
        ProgramWith("NEW(big); huge", "PROCEDURE huge; VAR b: ARRAY [1..900000] OF INTEGER; BEGIN END;"));
    EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre(HaltLine("STORAGE OVERFLOW")));
    const ProcessRecord& main = program.session.machine->MainProcess();
    const auto& segments = program.session.machine->Segments.Find(main.id)->Segments();
    // Segment 1 belongs to the call that found no room: it starts at the stack top of the halted
    // process and has not been ended.
    EXPECT_EQ(segments[1].start, main.t);
    EXPECT_EQ(segments[1].end, -1);
}

TEST(Halt, KeepsADanglingPointerInsideTheMachine) {
    // The block that is given up becomes the frame of the call, so the routine overwrites its own header, its
    // variables and its expression stack.
    for (const char* spoilt : {"-5", "0", "99999999", "1599999"}) {
        // The loop counts with the main program's i, which lies outside the overwritten frame, so
        // the loop itself is not disturbed. The channel and the pointer used after it hold the
        // spoilt values, and the run must then halt in the ordinary way.
        const std::string routine = "PROCEDURE spoil; VAR r: ^node; d: CHANNEL OF INTEGER; "
                                    "BEGIN FOR i := 1 TO 10 DO kept^[i] := " +
                                    std::string(spoilt) + "; d := 1; r^.w := 1 END;";
        CompiledProgram program(
            ProgramWith("NEW(lost); kept := lost; DISPOSE(lost); spoil", "kept, lost: ^block; " + routine));
        EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre(HaltLine("ILLEGAL MEMORY REFERENCE")))
            << spoilt;
        // The machine must still be fit to be inspected after the halt.
        EXPECT_THAT(program.Perform({"status"}), testing::SizeIs(3));
    }
}

TEST(Input, FromTheBoxIsEchoedAndAskedAgainUntilItConverts) {
    CompiledProgram program(ProgramWith("WRITE('i? '); READ(i); READLN(x, ch); WRITELN(i + x:4:1, ch)"));
    // READ(i) refuses 1.5 and takes 012 as 12, READLN refuses one and takes 2.50 for x, and ch
    // passes over the empty answer and takes the y of yes. The unfinished output line serves as
    // the prompt, so the later boxes, after an echo, have an empty one.
    program.host.answers = {"1.5", "012", "one", "2.50", "", "yes"};
    const Lines transcript = program.Perform({"run"});
    EXPECT_THAT(Lines(transcript.begin(), transcript.begin() + 6),
                ElementsAre("[box] i? ", "[box] '1.5' is not a valid integer value", "[box] i? ", "[box] ",
                            "[box] 'one' is not a valid floating point value", "[box] "));
    EXPECT_THAT(PrintedLines(transcript), ElementsAre("i? 12 2.5 y", "14.5y"));
}

TEST(Input, OfACharacterFromTheBoxIsItsCodeInTheMachinesCharacterSet) {
    const auto refusal = [](const std::string& character) {
        return "[box] The character '" + character +
               "' cannot be read: a CHAR holds only the characters with the codes 0 to 255.";
    };
    const std::string prompt = "[box] c? ";
    struct Case {
        std::deque<std::string> typed; // in UTF-8, as the box gives it
        Lines boxes;
        std::string printed; // the echo is the machine's character, one byte
    };
    // Only the first character typed counts, and its code point must be below 256: C3 A9 is 3 * 64
    // + 41 = 233, while C4 80 is 256 and is the lowest one refused. After each refusal the same
    // prompt returns, until the A is taken.
    const Case cases[] = {
        {{"\xC3\xA9t\xC3\xA9"}, {prompt}, "c? \xE9 233"},
        {{"\xC3\xBF"}, {prompt}, "c? \xFF 255"},
        {{"\xC2\x80"}, {prompt}, "c? \x80 128"},
        {{"\xE2\x82\xAC", "\xC4\x80", "\xF0\x9F\x90\x80!", "A\xE2\x82\xAC"},
         {prompt, refusal("\xE2\x82\xAC"), prompt, refusal("\xC4\x80"), prompt, refusal("\xF0\x9F\x90\x80"),
          prompt},
         "c? A  65"},
    };
    for (const Case& c : cases) {
        CompiledProgram program(ProgramWith("WRITE('c? '); READ(ch); WRITELN(ORD(ch):4)"));
        program.host.answers = c.typed;
        const Lines transcript = program.Perform({"run"});
        // The comparison below copies that many lines, so a shorter transcript must stop the test
        // here.
        ASSERT_GE(transcript.size(), c.boxes.size());
        EXPECT_EQ(Lines(transcript.begin(), transcript.begin() + std::ssize(c.boxes)), c.boxes)
            << c.typed.front();
        EXPECT_THAT(PrintedLines(transcript), ElementsAre(c.printed));
    }
}

TEST(Input, FromAFileStartsAtItsBeginningInEveryRun) {
    CompiledProgram program(ProgramWith("READLN(x); READ(ch); WRITE(x:3:1, ch, EOLN); READLN; "
                                        "WHILE NOT EOF DO BEGIN READLN(i); WRITE(i:3) END"));
    // READLN(x) drops the rest of its line, and reading -4 passes over the empty line before it.
    // The final 5 has no line end, so the READLN that reads it halts before it can be printed.
    WriteFile(program / "data.in", " 1.5 passed over\r\nz\n\n-4\n5");
    EXPECT_THAT(PrintedLines(program.Perform({"input=data.in", "run"})),
                ElementsAre("1.5zTRUE -4", HaltLine("READING PAST END OF FILE")));

    WriteFile(program / "data.in", "2\nzz\n6\n");
    // The second z is still unread, so EOLN is FALSE here. Two runs in one Perform must both begin
    // with the 2.
    EXPECT_THAT(PrintedLines(program.Perform({"run", "run"})), ElementsAre("2.0zFALSE  6", "2.0zFALSE  6"));

    WriteFile(program / "data.in", "two\n");
    EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre(HaltLine("INVALID NUMBER IN INPUT")));

    EXPECT_THAT(program.Perform({"input=missing.in", "run"}), ElementsAre("[box] File not found", "[box] "));

    // The user is to know which file to mend.
    WriteFile(program / "data.in", "2\nzz\n6\n");
    program.Perform({"input=data.in", "run"});
    std::filesystem::remove(program / "data.in");
    // The name now belongs to a pipe, and a plain open for reading would wait for a writer that
    // never comes. The input was chosen while the file was still regular, so it is the run that
    // must notice.
    mkfifo((program / "data.in").c_str(), S_IRUSR | S_IWUSR);
    EXPECT_THAT(program.Perform({"run"}),
                Contains("[box] Cannot open " + (program / "data.in").string() + ": Not a regular file"));
}

TEST(Input, FromAFilePassesOverAByteOrderMarkAtItsStart) {
    CompiledProgram program(ProgramWith("READ(ch); READ(i); WRITELN(ORD(ch), i:4)"));
    // The literal is split because a hex escape takes every hex digit after it, and A42 would join
    // the BF. The second run shows that the mark is passed over again after a return to the start.
    WriteFile(program / "data.in", "\xEF\xBB\xBF"
                                   "A42\r\n");
    EXPECT_THAT(PrintedLines(program.Perform({"input=data.in", "run", "run"})),
                ElementsAre("65  42", "65  42"));

    // Nothing follows the mark, so this file counts as empty.
    WriteFile(program / "data.in", "\xEF\xBB\xBF");
    EXPECT_THAT(PrintedLines(program.Perform({"run"})), ElementsAre(HaltLine("READING PAST END OF FILE")));
}

} // namespace
} // namespace vorlan::test
