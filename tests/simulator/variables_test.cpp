/*
 * Checks how the simulator shows a variable of a program that has run or is stopped at a
 * breakpoint. Each test compiles a small source text, performs commands on it, and compares the
 * lines, error boxes or watch text that come back. The fixture shares one source with a variable
 * of many kinds, while the later tests bring their own, for scopes, messages on their way and
 * values that are too large. The last two tests that write to channels also read the values
 * recorded for the charts.
 */
#include "support/driver.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using enum Command;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// The expected values below follow from these statements. Reading drained in drained + 4 empties
// it and puts 5 into full before the 7. The lock is never freed, loop points to itself, and sum,
// unset and the unassigned elements rely on storage that starts at zero.
constexpr std::string_view Zoo = R"(PROGRAM zoo;
CONST limit = -7; half = 0.5; yes = TRUE; letter = 'q';
TYPE link = ^node; node = RECORD value: INTEGER; next: link END;
VAR a_very_long_name: INTEGER; x, sum, unset: REAL; flag: BOOLEAN; ch: CHAR; guard: SPINLOCK;
    row: ARRAY [1..3] OF INTEGER; grid: ARRAY [-1..0, 1..2] OF INTEGER; marks: ARRAY ['a'..'b'] OF BOOLEAN;
    r: node; p, none, loop: link; fresh, drained, full: CHANNEL OF INTEGER; nodes: CHANNEL OF node;
PROCEDURE proc; BEGIN END;
BEGIN
  a_very_long_name := 42; x := 2.5; sum := sum + 3; flag := TRUE; ch := 'z'; LOCK(guard);
  row[1] := 4; row[2] := 5; row[3] := 6; grid[-1, 2] := 7; grid[0, 1] := 8; marks['b'] := TRUE;
  NEW(p); p^.value := 9; r.value := 1; r.next := p; NEW(loop); loop^.next := loop;
  drained := 1; full := drained + 4; full := 7; nodes := p^
END.)";

// A new fixture is built for each test, so the program is compiled and run again and a test may
// spoil the machine's memory without harming the others.
class Variable : public testing::Test {
protected:
    Variable() { program.Perform({"run"}); }

    Lines Written(std::string_view text) { return program.DispatchForVariable(cmdWriteVar, 0, text); }
    // The watch command leaves its text in the session instead of returning it as lines, so it
    // must be read after the dispatch.
    std::string Watched(std::string_view text) {
        program.DispatchForVariable(cmdWatchValue, 0, text);
        return program.session.command.WatchValueText;
    }

    CompiledProgram program{Zoo};
};

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST_F(Variable, OfOneWordIsOneLine) {
    // The spellings matter as much as the values. Case and outer blanks are ignored, the last
    // bracket may be missing, and [0, 1] and [-1][2] are both accepted. A_Very_Lonely finds
    // a_very_long_name because they agree in their first ten characters, so later ones do not
    // count.
    const Cases cases = {
        {"limit", "-7"},
        {"half", "0.5"},
        {"yes", "TRUE"},
        {"letter", "q"},
        {" X ", "2.5"},
        {"A_Very_Lonely", "42"},
        {"sum", "3"},
        {"unset", "0"},
        {"flag", "TRUE"},
        {"ch", "z"},
        {"guard", "LOCKED"},
        {"row[ 2 ]", "5"},
        {"row[3", "6"},
        {"grid[0, 1]", "8"},
        {"grid[-1][2]", "7"},
        {"r. next^.value", "9"},
        {"none", "NIL POINTER"},
        {"fresh", " CHANNEL IS EMPTY"},
        {"drained", "CHANNEL IS EMPTY"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_THAT(Written(text), ElementsAre(line)) << text;
}

TEST_F(Variable, IsRefusedWithTheReason) {
    // Names of types, procedures, standard constants and fields are not variables, so they are
    // reported as not found. A blank before the bracket spoils the name, although blanks inside
    // the brackets are accepted. The index 000000001 is refused for its length, though its value
    // would be in range.
    const Cases cases = {
        {"", "Error in Variable Name"},
        {"1x", "Error in Variable Name"},
        {"row [1]", "Error in Variable Name"},
        {"missing", "Name Not Found"},
        {"node", "Name Not Found"},
        {"proc", "Name Not Found"},
        {"true", "Name Not Found"},
        {"value", "Name Not Found"},
        {"x[1]", "Index of Nonarray type"},
        {"row[x]", "Error in Array Index"},
        {"row[-1]", "Error in Array Index"},
        {"row[000000001]", "Error in Array Index"},
        {"row[1,1]", "Error in Array Index"},
        {"marks[1]", "Only Integer Indices Allowed"},
        {"row[0]", "Index Too Low"},
        {"row[4]", "Index Too High"},
        {"x.value", "Error in Record Component"},
        {"r.missing", "Record Component Not Found"},
        {"r.", "Record Component Not Found"},
        {"limit^", "Nonpointer Variable Cannot Have ^"},
        {"none^", "Pointer is NIL"},
    };
    for (const auto& [text, refusal] : cases) {
        EXPECT_THAT(Written(text), ElementsAre("[box] " + refusal)) << text;
        EXPECT_EQ(program.host.lastBoxKind, BoxKind::error);
    }
    // The program makes no processes, so 1 has the form of a process number but names none, and
    // only then is the user sent to the list.
    EXPECT_THAT(program.Perform({"write=-1:x", "write=1:x"}),
                ElementsAre("[box] Invalid Process Number",
                            "[box] Invalid Process Number | Type Status Command to Get List of Processes"));
}

TEST_F(Variable, WithStructureIsAnOutline) {
    EXPECT_THAT(Written("row"), ElementsAre("    1-->4", "    2-->5", "    3-->6"));
    EXPECT_THAT(Written("grid"), ElementsAre("   -1-->ARRAY",      //
                                             "             1-->0", //
                                             "             2-->7", //
                                             "    0-->ARRAY",      //
                                             "             1-->8", //
                                             "             2-->0"));
    EXPECT_THAT(Written("r"), ElementsAre("  RECORD",                          //
                                          "     VALUE: 1",                     //
                                          "      NEXT: POINTER",               //
                                          "               TO^    RECORD",      //
                                          "                         VALUE: 9", //
                                          "                          NEXT: NIL POINTER"));
    // Messages are listed with the oldest first: 1 + 4 = 5, then 7.
    EXPECT_THAT(Written("full"), ElementsAre("CHANNEL", "     >5", "     >7"));
    EXPECT_THAT(Written("nodes"), ElementsAre("CHANNEL", "     >  RECORD", "            VALUE: 9",
                                              "             NEXT: NIL POINTER"));
    // The records stand at the indents 9, 29 and 49, so the fields of the third are too deep.
    const Lines cycle = Written("loop");
    EXPECT_THAT(cycle, Contains(EndsWith("RECORD")).Times(3));
    // The two matches are VALUE and NEXT of the third record; the message in place of NEXT is what
    // ends the walk round the cycle.
    EXPECT_THAT(cycle, Contains("Data Has Too Many Levels of Structure").Times(2));
}

TEST_F(Variable, InTheWatchFormIsOneLine) {
    // This form has less room for detail: full shows only its newest message, 7, and both kinds of
    // empty channel give the same word.
    const Cases cases = {
        {"x", "2.5"},
        {"grid", "(-1:(1:0,2:7),0:(1:8,2:0))"},
        {"r", "(VALUE:1,NEXT:^:(VALUE:9,NEXT:Nil))"},
        {"fresh", "Empty"},
        {"drained", "Empty"},
        {"full", "7"},
        {"nodes", "(VALUE:9,NEXT:Nil)"},
        {"loop", "Too many levels of structure)))"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(Watched(text), line);
}

TEST_F(Variable, WithSpoiltWordsStaysInsideTheMachine) {
    Machine& machine = *program.session.machine;
    const int32_t mainWords = program.session.tables.btab[MainBlock].VSIZE;
    // Each value is then taken as an address by p and full: one below the stack, one at its last
    // word, where a record of two words would run over the end, and the marker. All must end in a
    // message, not in a read outside the stack.
    for (const int32_t spoilt : {-1, StackSize - 1, RealMarker}) {
        std::fill_n(machine.Stack.Data(), mainWords, spoilt);
        EXPECT_THAT(Written("p^.next"), ElementsAre("[box] Illegal Memory Reference"));
        EXPECT_THAT(Written("p"), ElementsAre("POINTER", "   TO^  Illegal Memory Reference"));
        EXPECT_THAT(Written("full"), ElementsAre("Illegal Memory Reference"));
        EXPECT_EQ(Watched("p"), "^:Illegal Memory Reference");
    }
}

TEST(VariableOfAProcess, IsTheOneThatTheProcessSees) {
    CompiledProgram program(R"(PROGRAM scopes;
        VAR i, n, total: INTEGER;
        PROCEDURE inner(VAR alias: INTEGER);
        VAR n: INTEGER;
        BEGIN
          n := 2; DURATION(100);
          alias := 0
        END;
        BEGIN
          i := 50; n := 1; total := 9;
          FORALL i := 7 TO 8 DO BEGIN inner(total); DURATION(100);
            total := i END
        END.)");
    program.Perform({"break=7", "run"});
    EXPECT_THAT(program.Perform({"write=0:n", "write=1:n", "write=1:alias", "write=0:alias"}),
                ElementsAre("1", "2", "9", "[box] Name Not Found"));

    program.Perform({"continue", "break=12", "continue"});
    // Each process made by FORALL has an i of its own, 7 and 8, and the main program's i keeps its
    // 50.
    EXPECT_THAT(program.Perform({"write=0:i", "write=1:i", "write=2:i"}), ElementsAre("50", "7", "8"));

    program.host.answers = {"i"};
    EXPECT_THAT(program.Dispatch(cmdTryVariable), ElementsAre("[box] Enter Variable name", "1 7"));
}

TEST(ChannelVariable, MarksTheMessagesThatAreStillOnTheirWay) {
    CompiledProgram program(R"(PROGRAM slow; ARCHITECTURE LINE(2); VAR c: CHANNEL OF REAL;
        BEGIN c := 1; FORK (@ 1 PORT c) DURATION(1); c := 2.5;
          JOIN
        END.)");
    // The break is at JOIN, soon after 2.5 was sent to the channel that PORT c gave to processor
    // 1. With a link delay of 100 that message cannot have arrived, while the 1 was sent before
    // the FORK.
    program.Perform({"LinkDelay=100", "break=3", "run"});
    EXPECT_THAT(program.Perform({"write=0:c"}), ElementsAre("CHANNEL", "     >1", "   **>2.5"));
}

TEST(RecordVariable, IsPrintedWithUpToNineteenFields) {
    const std::string fields = "a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s";
    CompiledProgram program("PROGRAM wide; VAR fits: RECORD " + fields + ": CHAR END; over: RECORD " +
                            fields + ", t: CHAR END; BEGIN END.");
    program.Perform({"run"});
    // The 20 lines are the RECORD heading and one for each of the 19 fields, a to s. The field t
    // is the twentieth and makes the whole record refused.
    EXPECT_EQ(program.Perform({"write=0:fits"}).size(), 20U);
    EXPECT_THAT(program.Perform({"write=0:over"}), ElementsAre("Record Has Too Many Components"));
}

TEST(PointerVariable, ThatReachesBillionsOfValuesIsCutShort) {
    // Only one row and one rows are allocated, and every pointer leads to them. Memory stays
    // small, yet following all pointers would visit 2000 * 2000 * 2000 = 8 billion integers, so
    // the output needs a limit of its own.
    CompiledProgram program(R"(PROGRAM fan;
        TYPE row = ARRAY [1..2000] OF INTEGER; rows = ARRAY [1..2000] OF ^row; top = ARRAY [1..2000] OF ^rows;
        VAR all: top; i: INTEGER; c: CHANNEL OF top;
        BEGIN
          NEW(all[1]); NEW(all[1]^[1]);
          FOR i := 2 TO 2000 DO BEGIN all[i] := all[1]; all[1]^[i] := all[1]^[1] END;
          c := all
        END.)");
    program.Perform({"run"});
    const Lines outline = program.Perform({"write=0:all"});
    EXPECT_LT(outline.size(), 200'000U);
    EXPECT_EQ(outline.back(), "...");
    // Sending all to c records its value as text too, and that path must also stop early.
    EXPECT_THAT(ReadChannelWrites(program.session.charts).at(0).value,
                testing::StartsWith("(1:^:(1:^:(1:0,2:0,"));
}

TEST(WrittenValue, IsThatOfTheMessageWhereverTheChannelIs) {
    // In hide the name c means the integer parameter, and the channel is reached only as real_c.
    // The recorded value must therefore come from the channel written to, not from looking up a
    // name.
    CompiledProgram program(R"(PROGRAM sends; ARCHITECTURE LINE(9);
        TYPE stream = CHANNEL OF INTEGER;
        VAR c: stream; box: RECORD inside: CHANNEL OF REAL END;
        PROCEDURE hide(c: INTEGER; VAR real_c: stream);
        VAR local: CHANNEL OF CHAR;
        BEGIN local := 'x'; real_c := c END;
        BEGIN
          box.inside := 3;
          FORK (@ 8) c := 1;
          DURATION(100);
          hide(2, c);
          WRITELN(c, c)
        END.)");
    // The second message to c overtakes the first. The one box is that of the statistics.
    EXPECT_THAT(program.Perform({"run"}), ElementsAre("21", "", testing::HasSubstr("Statistics")));
    Lines values;
    for (const ChannelWriteRecord& write : ReadChannelWrites(program.session.charts))
        values.push_back(write.value);
    // The records follow the order of sending: DURATION(100) lets the process on processor 8 send
    // its 1 before hide sends x and 2, though the output 21 shows that 2 was received first.
    EXPECT_THAT(values, ElementsAre("3", "1", "x", "2"));
}

} // namespace
} // namespace vorlan::test
