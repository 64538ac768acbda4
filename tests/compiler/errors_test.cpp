// The errors, the recovery from them, and the form of the listing.
#include "compiler/compilation.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using namespace compiler;

// The text is both what is compiled, alone or inside a frame, and the label of a failure. The
// errors are the complete list in order.
struct Fault {
    std::string text;
    Errors errors;
};

// The lists must match exactly, so a follow-on error caused by poor recovery fails the test just
// as a missing one does. The outcome must be errors and not stopped: the compiler has to reach the
// end of the program after the fault.
void ExpectErrors(const std::string& source, const Fault& fault) {
    const Compilation program(source);
    EXPECT_EQ(program.outcome, Outcome::errors) << fault.text;
    EXPECT_EQ(program.ListedErrors(), fault.errors) << fault.text;
}

// These texts are whole sources, since Program() would supply the very frame that is under test.
TEST(Errors, InTheProgramFrame) {
    const Fault faults[] = {
        {"; BEGIN END.", {ProgramExpected}},
        {"'a string' p; BEGIN END.", {ProgramExpected}},
        {"PROGRAM ; BEGIN END.", {IdentifierExpected}},
        {"PROGRAM p BEGIN END.", {ParameterExpected}},
        {"PROGRAM p; BEGIN END BEGIN", {PeriodExpected}},
    };
    for (const Fault& fault : faults)
        ExpectErrors(fault.text, fault);
}

// Several rows sit right at a limit. 1.5E200 would fit a double but is refused, and the exponent
// 4294967296 is 2^32, which would pass as 0 if it wrapped. A small e does not start an exponent,
// so 1e5 ends after the 1. The product 32768 * 65536 wraps to the lowest 32-bit integer, which is
// refused as a bound. LINE(514) is one above the 513 that SHARED takes elsewhere in these tests.
TEST(Errors, InDeclarations) {
    const Fault faults[] = {
        {"CONST n = 123456789;", {NumberTooLarge}},
        {"CONST x = 1.5E200;", {NumberTooLarge}},
        {"CONST x = 1E4294967296;", {NumberTooLarge}},
        {"CONST x = 0." + std::string(400, '3') + "E400;", {NumberTooLarge}},
        {"CONST x = 1e5;", {SemicolonExpected}},
        {"CONST c = '';", {EmptyString}},
        {"{ CONST c = 1; }", {IllegalCharacter, IllegalCharacter}},
        {"CONST n 1;", {EqualExpected}},
        {"CONST n = ;", {ConstantExpected}},
        {"CONST n = REAL;", {NotAConstant}},
        {"CONST n = 1 + 2.5;", {NotAConstant}},
        {"VAR a, a: CHAR;", {DuplicateIdentifier}},
        {"VAR a CHAR;", {ColonExpected}},
        {"VAR a: CHAR, b: Missing;", {SemicolonExpected, UndefinedIdentifier}},
        {"VAR a: 5;", {TypeExpected}},
        {"VAR a: TRUE;", {NotAType}},
        {"VAR a: CHAR; CONST n = 1; VAR b: ARRAY [1..n] OF CHAR;", {BeginExpected}},
        {"VAR a: ARRAY 1..2] OF CHAR;", {LeftBracketExpected}},
        {"VAR a: ARRAY [1..2 OF CHAR;", {RightBracketExpected}},
        {"VAR a: ARRAY [1..2] CHAR;", {OfExpected}},
        {"VAR a: ARRAY [5] OF CHAR;", {RangeExpected}},
        {"VAR a: ARRAY [1..0] OF CHAR;", {BadArrayBounds}},
        {"VAR a: ARRAY [1..'z'] OF CHAR;", {BadArrayBounds}},
        {"VAR a: ARRAY [0.5..2] OF CHAR;", {BadArrayBounds}},
        {"CONST low = 32768 * 65536; VAR a: ARRAY [low..low] OF CHAR;", {BadArrayBounds}},
        {"VAR a: ARRAY [1..65536, 1..65536] OF CHAR;", {BadArrayBounds}},
        {"TYPE R = RECORD a, b, c, d: ARRAY [1..32768, 1..32768] OF CHAR END; VAR x, y: R;",
         {MainProgramTooLarge}},
        {"VAR r: RECORD END;", {IdentifierExpected}},
        {"VAR r: RECORD a: CHAR; ;", {EndExpected}},
        {"VAR c: CHANNEL OF ARRAY [1..2] OF CHANNEL OF CHAR;", {IllegalChannelUse}},
        {"TYPE P = ^Q;", {UnresolvedPointer}},
        {"TYPE R = RECORD next: ^R END;", {IncompleteType}},
        {"TYPE P = ^Q; Alias = Q; Q = CHAR;", {IncompleteType}},
        {"PROCEDURE p(); BEGIN END;", {ParameterExpected}},
        {"PROCEDURE p(a); BEGIN END;", {RightParenExpected}},
        {"PROCEDURE p(a: CHAR;); BEGIN END;", {UnexpectedSymbol}},
        {"PROCEDURE p(a: CHAR b: CHAR); BEGIN b := a END;", {SemicolonExpected}},
        {"TYPE C = CHANNEL OF CHAR; PROCEDURE p(a: C); BEGIN END;", {BadParameterType}},
        {"TYPE R = RECORD c: CHANNEL OF CHAR END; PROCEDURE p(a: R); BEGIN END;", {BadParameterType}},
        {"FUNCTION f; BEGIN END;", {ColonExpected}},
        {"FUNCTION f: SPINLOCK; BEGIN END;", {BadResultType}},
        {"FUNCTION f: TRUE; BEGIN END;", {NotAType}},
        {"FUNCTION f: ARRAY [1..2] OF CHAR; BEGIN END;", {IdentifierExpected}},
        {"FUNCTION f: CHAR; PROCEDURE p; BEGIN f := 'a' END; BEGIN END;", {BadStatementStart}},
        {"PROCEDURE p(VAR i: INTEGER); BEGIN FOR i := 1 TO 2 DO END;", {BadIndexType}},
        {"ARCHITECTURE GRID(4);", {TopologyExpected}},
        {"ARCHITECTURE;", {TopologyExpected}},
        {"ARCHITECTURE MESH3;", {LeftParenExpected}},
        {"ARCHITECTURE LINE(-1);", {BadArchitectureSize}},
        {"ARCHITECTURE LINE(0);", {BadArchitectureSize}},
        {"ARCHITECTURE LINE(514);", {BadArchitectureSize}},
        {"ARCHITECTURE HYPERCUBE(32);", {BadArchitectureSize}},
        {"ARCHITECTURE RING('a');", {BadArchitectureSize}},
    };
    // Rows with a single error also pin the recovery: after the missing semicolon in p(a: CHAR b:
    // CHAR), b must still be declared, or b := a would add an error.
    for (const Fault& fault : faults)
        ExpectErrors(Program(fault.text), fault);
}

// Types are matched by declaration and not by layout: r := s fails although both records hold one
// INTEGER. An argument is not converted either, so two(1, i) is refused for a REAL parameter,
// while an assignment would turn the 1 into a real. An undefined name is reported once per use and
// adds no type error, as i := missing * 2 shows.
TEST(Errors, InStatements) {
    // One set of variables of many types serves every row. It must compile without errors itself,
    // or its messages would appear in each list.
    constexpr std::string_view Declarations = "TYPE Rec = RECORD f: INTEGER END; VAR i: INTEGER; x: REAL; b: "
                                              "BOOLEAN; r: Rec; s: RECORD f: INTEGER END; "
                                              "p: ^Rec; q: ^CHAR; a: ARRAY [1..2] OF INTEGER; c: CHANNEL OF "
                                              "INTEGER; cs: ARRAY [1..2] OF CHANNEL OF CHAR; "
                                              "PROCEDURE two(y: REAL; VAR n: INTEGER); BEGIN END;";
    const Fault faults[] = {
        {"missing := 1; i := missing * 2; i := TRUE",
         {UndefinedIdentifier, UndefinedIdentifier, BadAssignment}},
        {"i := 1 WHILE i DO", {SemicolonExpected, BadConditionType}},
        {"i := 1 2", {UnexpectedSymbol}},
        {"i := ;", {FactorExpected}},
        {"i := (1;", {RightParenExpected}},
        {"i 1", {BecomesExpected}},
        {"i := Rec", {NotAValue}},
        {"TRUE := b", {BadStatementStart}},
        {"i := 7 / 2", {BadAssignment}},
        {"r := s", {BadAssignment}},
        {"p := q", {BadAssignment}},
        {"c := x", {BadAssignment}},
        {"cs := cs", {IllegalChannelUse}},
        {"i := 7 DIV 2.0", {NotAnInteger}},
        {"b := 1 XOR 2", {NotABoolean}},
        {"i := NOT 5", {NotABoolean}},
        {"b := -TRUE", {NotANumber}},
        {"i := 1 + 'a'", {NotANumber}},
        {"b := 'A' < 1", {BadComparison}},
        {"b := p < p", {BadComparison}},
        {"i := ORD(SUCC(1))", {BadFunctionArgument}},
        {"a['x'] := 1", {BadIndexType}},
        {"i[1] := 1", {NotAnArray}},
        {"i.f := 1", {NotARecord}},
        {"r.g := r", {UndefinedIdentifier}},
        {"i^ := 1", {CaretNeedsPointer}},
        {"c[1] := 1", {IllegalChannelUse}},
        {"two(x)", {BadArgumentCount}},
        {"two(x, i, i)", {BadArgumentCount}},
        {"two(1, i)", {BadParameterType}},
        {"two(x, x)", {BadParameterType}},
        {"two(x, 1)", {IdentifierExpected}},
        {"two(x, TRUE)", {NotAVariable}},
        {"IF b DO", {ThenExpected}},
        {"REPEAT", {UntilExpected}},
        {"FOR x := x TO x DO", {BadLoopIndexType}},
        {"FOR i := 1 TO 'Z' DO", {BadLoopBoundType}},
        {"FOR i := 1 DO", {ToExpected}},
        {"FOR i = 1 TO 2 DO", {BecomesExpected}},
        {"CASE x OF END", {BadCaseType}},
        {"CASE i OF 1, 2: ; 1: END", {DuplicateIdentifier}},
        {"CASE i OF 'a': END", {BadLabelType}},
        {"WITH a DO", {NotARecord}},
        {"WITH r, s DO", {DoExpected}},
        {"WITH Rec DO", {NotAVariable}},
        {"WITH r DO VAR BEGIN f := 1 END", {UndefinedIdentifier}},
        {"READ(b)", {BadReadType}},
        {"WRITE(r)", {BadWriteType}},
        {"WRITE(i:8:2)", {DecimalsNeedReal}},
        {"WRITE(x:x)", {BadFieldWidthType}},
        {"NEW(i)", {HeapNeedsPointer}},
        {"LOCK(i)", {NotALock}},
        {"DURATION", {LeftParenExpected}},
        {"DURATION(x)", {NotAnInteger}},
        {"FORALL i := 1 TO 2 DO BEGIN i := 0; READ(i); two(x, i) END",
         {ForallIndexModified, ForallIndexModified, ForallIndexModified}},
        {"FORALL i := 1 TO 2 GROUPING x DO", {BadGroupSizeType}},
        {"FORK (@'A')", {NotAnInteger}},
        {"FORK (PORT TRUE)", {NotAVariable}},
        {"FORK (PORT i[1])", {NotAnArray}},
        {"FORK (PORT a[1..b])", {BadIndexType}},
    };
    // A WITH does not reach into a VAR block, which is why f is undefined in WITH r DO VAR BEGIN f
    // := 1 END. The index of a FORALL may not be assigned, read into or passed as a VAR parameter,
    // and the row with three errors tries each once.
    for (const Fault& fault : faults)
        ExpectErrors(Program(Declarations, fault.text), fault);
}

TEST(Listing, HasOneLineForEachSourceLineWithErrors) {
    // The errors of line 2 lie three columns apart, those of line 4 four.
    const Compilation program("PROGRAM p; BEGIN\n\t$  $\n\n  $   $\nEND !.");
    EXPECT_EQ(
        program.listing,
        "(2):  $  $  : * An illegal character in this context.\r\n"
        "(4):  $   $  : * An illegal character in this context. * An illegal character in this context.\r\n"
        "(5):  END !.  : * An illegal character in this context.");
}

TEST(Listing, AnOpenStringEndsWithItsLine) {
    EXPECT_EQ(Compilation("PROGRAM p; BEGIN WRITE('open\n) END.").listing,
              "(2):  ) END.  : * An empty string is not permitted.");
}

// The compile is given up when the text runs out, whether it is empty, lacks just the final period
// or never closes a comment. That differs from a wrong symbol in place of the period, which is an
// ordinary error. The listing then holds this notice alone, and nothing is written to the output,
// where a finished compile of a small program leaves one empty line.
TEST(Listing, SaysWhenTheSourceEndsInsideTheProgram) {
    for (const char* source : {"", "PROGRAM p; BEGIN END", "PROGRAM p; (* BEGIN END."}) {
        const Compilation program(source);
        EXPECT_EQ(program.outcome, Outcome::stopped);
        EXPECT_EQ(program.listing, "\r\n PROGRAM INCOMPLETE\r\n");
        EXPECT_THAT(program.output, testing::IsEmpty());
    }
}

} // namespace
} // namespace vorlan::test
