// Every limit from both sides, and sources that are no programs at all.
#include "compiler/compilation.h"
#include "platform/input_file.h"
#include "support/folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

namespace vorlan::test {
namespace {

// One row of the table below. A source built for most must compile clean, and one built for most +
// 1 must stop the compile with the message for that table.
struct Limit {
    // Filled with blanks to ten characters, because it is compared as part of the whole message.
    const char* table;
    // The count handed to program, which need not be the number of entries used. CODE stands at
    // 3000 for a run of JOIN statements but at 30 for the labels of one CASE.
    int most;
    // Must cope with 2 as well, which the trace passes. In the STRINGS row that leaves 2 - 2 = 0
    // letters x; a smaller count would turn negative and ask std::string for a huge length.
    std::function<std::string(int)> program;
};

TEST(Limits, AFullTableStopsTheCompile) {
    const Limit limits[] = {
        {"IDENTIFIER", 259, [](int n) { return Program("VAR " + Repeat("v#: CHAR; ", n)); }},
        {"PROCEDURES", 73, [](int n) { return Program(Repeat("PROCEDURE p#; BEGIN END; ", n)); }},
        {"PROCEDURES", 73, [](int n) { return Program("", Repeat("VAR BEGIN END; ", n)); }},
        {"STRINGS   ", 1499,
         [](int n) { return Program("", "WRITE('ab', '" + std::string(n - 2, 'x') + "')"); }},
        {"ARRAYS    ", 75,
         [](int n) { return Program("VAR a: " + Repeat("ARRAY [1..1] OF ", n) + "CHAR;"); }},
        {"CHANNELS  ", 75,
         [](int n) { return Program("VAR c: CHANNEL OF " + Repeat("^", n - 1) + "CHAR;"); }},
        {"REALS     ", 99, [](int n) { return Program("CONST x = 0.5;", Repeat("WRITE(x, 1.5); ", n - 1)); }},
        {"CODE      ", 3000, [](int n) { return Program("", Repeat("JOIN; ", n - 1)); }},
        {"CODE      ", 30, [](int n) { return Program("", "CASE 1 OF " + Repeat("#: ; ", n) + "END"); }},
        {"WITHS     ", 10,
         [](int n) { return Program("VAR r: RECORD f: CHAR END;", Repeat("WITH r DO ", n)); }},
        {"LEVELS    ", 14,
         [](int n) { return Program(Repeat("PROCEDURE p; ", n) + Repeat("BEGIN END; ", n)); }},
        {"LEVELS    ", 14, [](int n) { return Program("", Repeat("VAR BEGIN ", n) + Repeat("END ", n)); }},
        {"LEVELS    ", 1000, [](int n) { return Program("CONST c = " + Repeat("1+", n) + "1;"); }},
        {"LEVELS    ", 1000, [](int n) { return Program("", "WRITE(" + Repeat("NOT ", n) + "TRUE)"); }},
        {"LEVELS    ", 1000, [](int n) { return Program("", Repeat("BEGIN ", n) + Repeat("END ", n)); }},
        // The deepest recursion that a program can ask for.
        {"LEVELS    ", 1000,
         [](int n) {
             // At n = 1000 there are 1000 open blocks around 1000 nested calls, and this must
             // still compile. The two kinds of nesting together may therefore go deeper than
             // either limit alone.
             return Program("FUNCTION f(i: INTEGER): INTEGER; BEGIN END;",
                            Repeat("BEGIN ", 1000) + "WRITE(" + Repeat("f(", n) + "1" + Repeat(")", n) + ")" +
                                Repeat(" END", 1000));
         }},
    };
    for (const Limit& limit : limits) {
        // Several rows share a table name, so a failure is told apart by the start of its smallest
        // program. The full sources run to thousands of characters.
        SCOPED_TRACE(limit.program(2).substr(0, 100));
        EXPECT_EQ(Compilation(limit.program(limit.most)).outcome, Outcome::clean);
        const Compilation beyond(limit.program(limit.most + 1));
        EXPECT_EQ(beyond.outcome, Outcome::stopped);
        // A full table leaves no listing at all, only the two output lines below. A stop that does
        // leave a listing ends it with PROGRAM INCOMPLETE, as ExpectOrderlyEnd checks.
        EXPECT_EQ(beyond.listing, "");
        EXPECT_THAT(beyond.output, testing::ElementsAre("", " COMPILER TABLE FOR " +
                                                                std::string(limit.table) + " IS TOO SMALL"));
    }
}

TEST(Limits, TheMainFrameMustFitTheMachine) {
    // The bounds 9..1599970 give 1599970 - 9 + 1 = 1599962 elements, the largest array that still
    // fits. One more is reported as an error in the listing, unlike a full table.
    EXPECT_EQ(Compilation(Program("VAR a: ARRAY [9..1599970] OF CHAR;")).outcome, Outcome::clean);
    EXPECT_EQ(Compilation(Program("VAR a: ARRAY [9..1599971] OF CHAR;")).ListedErrors(),
              Errors{compiler::MainProgramTooLarge});
}

TEST(AnyText, EndlessNestingStopsTheCompile) {
    // Fifty times the 1000 levels that still compile, so a parser that recursed without counting
    // would be likely to exhaust the stack here.
    constexpr int Depth = 50'000;
    // P and Row refer to each other, so a^[1] is again a P. The selector in the FORK source below
    // can thus be repeated without end and still have a proper type.
    const std::string declarations = "TYPE P = ^Row; Row = ARRAY [1..1] OF P; VAR a: P;";
    // Nothing that is opened here is closed again, so the compile has to stop on the way down and
    // not at a missing bracket.
    for (const char* opening : {"(", "a^[", "ABS(", "-("})
        EXPECT_EQ(Compilation(Program(declarations, "a := " + Repeat(opening, Depth))).outcome,
                  Outcome::stopped)
            << opening;
    for (const char* opening : {"REPEAT ", "WITH DO ", "CASE 1 OF 'a': "})
        EXPECT_EQ(Compilation(Program(declarations, Repeat(opening, Depth))).outcome, Outcome::stopped)
            << opening;
    for (const char* opening : {"RECORD f: ", "CHANNEL "})
        EXPECT_EQ(Compilation(Program("VAR v: " + Repeat(opening, Depth))).outcome, Outcome::stopped)
            << opening;
    // These selectors follow one another and do not nest: each is complete before the next begins.
    // Their number must stop the compile all the same.
    EXPECT_EQ(Compilation(Program(declarations, "FORK (PORT a" + Repeat("^[1]", Depth))).outcome,
              Outcome::stopped);
}

TEST(AnyText, AnEntrySpoiltByADuplicateIsSafeToUse) {
    const std::string fields = "RECORD " + Repeat("f#, ", 100) + "f: CHAR END;";
    // The name p is first a procedure and then a record type, and the call uses it after the
    // clash. The outcome has to be ordinary errors, neither clean nor stopped.
    EXPECT_EQ(Compilation(Program("PROCEDURE p; BEGIN END; TYPE p = " + fields, "p(1)")).outcome,
              Outcome::errors);
    EXPECT_EQ(
        Compilation(Program("VAR a: ARRAY [1..999] OF CHAR; CONST c = 1; VAR c: REAL; CONST d = c;")).outcome,
        Outcome::errors);
}

/// Whatever the text, the outcome, the listing and the line map agree with each other.
void ExpectOrderlyEnd(const std::string& source) {
    const Compilation program(source);
    const ProgramTables& tables = program.tables;
    if (program.outcome == Outcome::stopped) {
        // A stopped compile may leave its tables half filled, so only the way it ended is checked.
        EXPECT_TRUE(program.listing.ends_with(" PROGRAM INCOMPLETE\r\n") || program.output.size() == 2)
            << source;
        return;
    }
    EXPECT_EQ(program.outcome == Outcome::clean, program.listing.empty()) << source;
    // The whole container is compared, so the entries behind the last line must keep the order
    // too.
    EXPECT_TRUE(std::is_sorted(tables.LineStart.begin(), tables.LineStart.end())) << source;
    // The entry after the last line closes it: the code of line n runs from LineStart[n] up to
    // LineStart[n + 1].
    EXPECT_EQ(tables.LineStart.at(tables.LineCount + 1), tables.CodeLength) << source;
}

TEST(AnyText, RandomBytes) {
    // A fixed seed, so that a failing source comes back in the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // Odd rounds begin with a valid heading, so that the bytes reach the statements and are
        // not refused at the first word.
        std::string source = round % 2 == 0 ? "" : "PROGRAM p; BEGIN ";
        std::generate_n(std::back_inserter(source), random() % 600,
                        [&] { return static_cast<char>(random()); });
        ExpectOrderlyEnd(source + " END.");
    }
}

TEST(AnyText, ExamplesWithPiecesCutOutAndCopiedAround) {
    for (const auto& file : std::filesystem::directory_iterator(SourceRoot() / "examples")) {
        const std::string example = ReadFile(file.path());
        // Seeded again for each file, because the order of a directory iterator is unspecified.
        // The changes made to one example do not depend on the others.
        std::mt19937 random(1);
        for (int round = 0; round < 150; ++round) {
            std::string source = example;
            // Makes one to eight changes: round 10 gives 10 % 8 = 2, and so three.
            for (int change = 0; change <= round % 8; ++change) {
                // The piece comes from the untouched example, which must not be empty, or the
                // remainder would divide by zero.
                const std::string piece = example.substr(random() % example.size(), random() % 20);
                // The + 1 allows a piece to be put at the very end, and keeps the divisor above
                // zero when the source has been cut down to nothing.
                const size_t at = random() % (source.size() + 1);
                source.replace(at, random() % 10, piece);
            }
            ExpectOrderlyEnd(source);
        }
    }
}

} // namespace
} // namespace vorlan::test
