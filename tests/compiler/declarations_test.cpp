// What the scanner and the declarations leave in the tables.
#include "compiler/compilation.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vorlan::test {
namespace {

using testing::_;
using testing::FieldsAre;
using enum TypeCode;

// Operators have no precedence in a constant: the right side is worked out first. 2*3+4 is 2*(3+4)
// = 14, and 10-2-3 is 10-(2-3) = 11. Results wrap at 32 bits: 65536*65537 leaves 65536.
TEST(Constants, IntegersFoldFromTheRight) {
    const std::pair<const char*, int32_t> cases[] = {
        {"12345678", 12345678},   {"2*3+4", 14}, {"10-2-3", 11}, {"-n", -5},      {"+n*-2", -10},
        {"65536*65536+1", 65536}, {"'A'", 65},   {"''''", 39},   {"'\xE9'", 233},
    };
    for (const auto& [text, value] : cases) {
        const Compilation program(Program("CONST n = 5; c = " + std::string(text) + ";"));
        EXPECT_EQ(program.listing, "");
        EXPECT_EQ(program.Entry("c").ADR, value) << text;
    }
}

// A number too small to hold becomes 0 without an error, even when its exponent has twenty digits.
TEST(Constants, Reals) {
    const std::pair<const char*, double> cases[] = {
        {"1E5", 1e5},    {".5", 0.5},  {"3.", 3},       {"12.25E+2", 1225},
        {"25E-2", 0.25}, {"-x", -1.5}, {"1.5E-200", 0}, {"1E-99999999999999999999", 0},
    };
    for (const auto& [text, value] : cases) {
        const Compilation program(Program("CONST x = 1.5; c = " + std::string(text) + ";"));
        EXPECT_EQ(program.listing, "");
        // A real constant's ADR is an index into RealConstants and not the value. x takes 1, so c
        // gets 2, also where it is just -x.
        EXPECT_EQ(program.Entry("c").ADR, 2) << text;
        EXPECT_EQ(program.tables.RealConstants[2], value) << text;
    }
}

// The (*) opens a comment without closing it, and **) ends it. Names are put in capitals and cut
// to ten characters, so VERYLONGIDXYZ finds VeryLongIdentifier. Inside a string (* is plain text.
// The lines add up to 1, plus 1 in the comment, plus 5000.
TEST(Scanner, NamesStringsCommentsAndLongLines) {
    const Compilation program("program\tp; (*) ** still\n a comment **) var VeryLongIdentifier, a_1: char;" +
                              std::string(5000, ' ') + "begin" + std::string(5000, '\n') +
                              "VERYLONGIDXYZ := 'x'; write('It''s', '(*') end.");
    EXPECT_EQ(program.listing, "");
    EXPECT_EQ(program.tables.tab[42].NAME, "VERYLONGID");
    EXPECT_EQ(program.tables.tab[43].NAME, "A_1       ");
    EXPECT_EQ(program.tables.StringPool, "It's(*");
    EXPECT_EQ(program.tables.LineCount, 5002);
}

TEST(Types, Arrays) {
    const Compilation program(
        Program("VAR a: ARRAY ['A'..'Z'] OF CHANNEL OF CHAR; b: ARRAY [1:2, -1 .. 1] OF REAL;"));
    EXPECT_THAT(program.tables.atab[1], FieldsAre(chars, chans, true, 1, 65, 90, 1, 26));
    // The outer dimension is entered before the inner one and refers to it by number, 3. Its
    // elements are rows of 3 cells, which makes 2 * 3 = 6 cells in all.
    EXPECT_THAT(program.tables.atab[2], FieldsAre(ints, arrays, false, 3, 1, 2, 3, 6));
    EXPECT_THAT(program.tables.atab[3], FieldsAre(ints, reals, false, 0, -1, 1, 1, 3));
    EXPECT_THAT(program.Entry("b"),
                FieldsAre("B         ", 42, ObjectKind::variable, arrays, 2, true, 1, 34, 6, false, 0));
    EXPECT_TRUE(program.Entry("a").CHFLAG);
}

// Node gets its entry when ^Node is read, before Between is declared, and its record is filled in
// later. The chain of fields must hold just 45 and 46, and p := q compiles because both pointers
// lead to the same entry.
TEST(Types, ARecordCompletesThePointerDeclaredBeforeIt) {
    // Entries: Link 42, Node 43, Between 44, v 45, next 46.
    const Compilation program(Program(
        "TYPE Link = ^Node; Between = CHAR; Node = RECORD v: REAL; next: Link END; VAR p: Link; q: ^Node;",
        "p := q"));
    EXPECT_EQ(program.listing, "");
    EXPECT_THAT(program.tables.ctab[1], FieldsAre(recs, 46, 2));
    EXPECT_EQ(program.tables.tab[43].ADR, 2);
    EXPECT_EQ(program.tables.tab[44].TYP, chars);
    EXPECT_THAT(program.tables.ChainEndingAt(46), testing::ElementsAre(45, 46));
    EXPECT_EQ(program.tables.tab[46].ADR, 1);
}

// The program's names form a chain of their own, so the new INTEGER has link 0 and the predeclared
// chain stays whole. A second declaration within the same block is still an error.
TEST(Scopes, APredeclaredNameCanBeDeclaredAgainInTheProgram) {
    const Compilation program(Program("VAR integer: REAL; write: CHAR;", "integer := 1.5; write := 'a'"));
    EXPECT_EQ(program.listing, "");
    const ProgramTables& tables = program.tables;
    std::vector<int32_t> standard(MainProgramEntry);
    std::iota(standard.begin(), standard.end(), 1);
    EXPECT_EQ(tables.ChainEndingAt(tables.btab[1].LAST), standard);
    // INTEGER stands on its own chain, and the program's variable of that name on the main block's.
    EXPECT_THAT(tables.tab[6],
                FieldsAre("INTEGER   ", 5, ObjectKind::type1, ints, 0, true, 0, 1, _, false, 0));
    EXPECT_THAT(tables.tab[42],
                FieldsAre("INTEGER   ", 0, ObjectKind::variable, reals, 0, true, 1, 8, 1, false, 0));

    EXPECT_EQ(Compilation(Program("VAR write: CHAR; write: REAL;")).ListedErrors(),
              Errors{compiler::DuplicateIdentifier});
}

TEST(Blocks, FramesHoldHeaderParametersVariablesAndWithCells) {
    const Compilation program(
        Program("TYPE R = RECORD a, b, c: INTEGER END; "
                "PROCEDURE p(x: R; VAR y: R); VAR write: CHAR; BEGIN WITH x DO WITH y DO; WITH x DO END;",
                "VAR v: R; BEGIN END; VAR BEGIN END"));
    EXPECT_EQ(program.listing, "");
    // The header takes 8 cells, x three and the address of y one, which gives 12. The variable
    // write and two WITH cells make 15: the nested WITHs need a cell each, and the later one takes
    // up a cell again.
    EXPECT_THAT(program.tables.btab[3], FieldsAre(49, 48, 12, 15));
    EXPECT_THAT(program.Entry("y"),
                FieldsAre("Y         ", 47, ObjectKind::variable, recs, 45, false, 2, 11, 3, false, 0));
    EXPECT_THAT(program.tables.btab[4], FieldsAre(51, 50, 8, 11));
    // A VAR block is entered as a routine under a made-up, numbered name, with a block table entry
    // of its own.
    EXPECT_EQ(program.Entry("********00").REF, 4);
    EXPECT_EQ(program.Entry("********01").REF, 5);
}

// Each array has 2^30 cells, so four of them and the header come to 2^32 + 8, which would wrap to
// 8 in 32 bits. The size must stay at the largest value instead.
TEST(Blocks, AFrameBeyond32BitsSaturates) {
    const Compilation program(Program(
        "TYPE Big = ARRAY [1..32768, 1..32768] OF CHAR; PROCEDURE p; VAR a, b, c, d: Big; BEGIN END;"));
    EXPECT_EQ(program.listing, "");
    EXPECT_EQ(program.tables.btab[3].VSIZE, 2147483647);
}

// The highest processor is the number of processors less one, since they count from 0. MESH2(4)
// has 4 * 4, so 15, and HYPERCUBE(9) has 2^9, so 511, which is also the value without an
// ARCHITECTURE part.
TEST(Architecture, NamesTheTopologyAndItsSize) {
    const std::tuple<const char*, char, int32_t> cases[] = {
        {"SHARED(513)", '@', 512}, {"FULLCONNECTED(3)", 'A', 2}, {"BUS(1)", 'B', 0},    {"STAR(3)", 'C', 8},
        {"HYPERCUBE(0)", 'D', 0},  {"HYPERCUBE(9)", 'D', 511},   {"LINE(2*3)", 'E', 5}, {"MESH2(4)", 'F', 15},
        {"MESH3(8)", 'G', 511},    {"ring(7)", 'H', 6},          {"TORUS(5)", 'I', 24}, {"TORUS3(2)", 'J', 7},
    };
    for (const auto& [text, topology, highest] : cases) {
        const Compilation program(Program("ARCHITECTURE " + std::string(text) + ";"));
        EXPECT_EQ(program.listing, "");
        EXPECT_EQ(static_cast<char>(program.tables.Topology), topology) << text;
        EXPECT_EQ(program.tables.HighestProcessor, highest) << text;
    }
    EXPECT_EQ(Compilation(Program("")).tables.HighestProcessor, 511);
}

} // namespace
} // namespace vorlan::test
