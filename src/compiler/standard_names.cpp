/*
 * Enters the names that a program can use without declaring them. The table StandardNames holds
 * them in the order of their tab entries, with small helpers that fill a row according to its
 * kind. EnterStandardNames copies the rows into tab, chains each to the one before, and makes the
 * last of them the head of the standard block, where the search in Scopes ends up after all outer
 * levels.
 */
#include "compiler/standard_names.h"

#include "compiler/table_entries.h"

namespace vorlan::compiler {
namespace {

// What adr means depends on kind: the value of a constant, the size of a type, or the number that
// identifies a function or procedure.
struct StandardName {
    std::string_view name;
    ObjectKind kind;
    TypeCode type;
    int32_t adr;
};

// TRUE, for instance, becomes a konstant of type bools with ADR 1.
constexpr StandardName Constant(std::string_view name, TypeCode type, int32_t value) {
    return {name, ObjectKind::konstant, type, value};
}

constexpr StandardName OneWordType(std::string_view name, TypeCode type) {
    return {name, ObjectKind::type1, type, 1};
}

constexpr StandardName Function(std::string_view name, TypeCode result, StandardFunction function) {
    return {name, ObjectKind::funktion, result, static_cast<int32_t>(function)};
}

constexpr StandardName Procedure(std::string_view name, StandardProcedure procedure) {
    // A procedure has no result, hence notyp. READ gets ADR 1 and %SEQON gets 11, the numbers of
    // StandardProcedure.
    return {name, ObjectKind::prozedure, TypeCode::notyp, static_cast<int32_t>(procedure)};
}

// Must come first, because it fills the entry NotFound. FindInChain writes the name it seeks into
// that entry, so the name given here does not last.
constexpr StandardName Sentinel{"", ObjectKind::variable, TypeCode::notyp, 0};
// Must come last, because the standard block's chain starts at MainProgramEntry.
constexpr StandardName MainProgram{"", ObjectKind::prozedure, TypeCode::notyp, 0};

// A row's place is its number in tab: FALSE is 1 and TRUE is 2. An added name moves all rows after
// it, MainProgram included, so MainProgramEntry has to grow with the list or the assertion below
// stops the build.
constexpr std::array StandardNames{
    Sentinel,
    Constant("FALSE", TypeCode::bools, 0),
    Constant("TRUE", TypeCode::bools, 1),
    Constant("NIL", TypeCode::pnts, 0),
    OneWordType("CHAR", TypeCode::chars),
    OneWordType("BOOLEAN", TypeCode::bools),
    OneWordType("INTEGER", TypeCode::ints),
    OneWordType("REAL", TypeCode::reals),
    OneWordType("SPINLOCK", TypeCode::locks),
    Function("ABS", TypeCode::reals, StandardFunction::absInt),
    Function("SQR", TypeCode::reals, StandardFunction::sqrInt),
    Function("ODD", TypeCode::bools, StandardFunction::odd),
    Function("CHR", TypeCode::chars, StandardFunction::chr),
    Function("ORD", TypeCode::ints, StandardFunction::ord),
    Function("SUCC", TypeCode::chars, StandardFunction::succ),
    Function("PRED", TypeCode::chars, StandardFunction::pred),
    Function("ROUND", TypeCode::ints, StandardFunction::round),
    Function("TRUNC", TypeCode::ints, StandardFunction::trunc),
    Function("SIN", TypeCode::reals, StandardFunction::sin),
    Function("COS", TypeCode::reals, StandardFunction::cos),
    Function("EXP", TypeCode::reals, StandardFunction::exp),
    Function("LN", TypeCode::reals, StandardFunction::ln),
    Function("SQRT", TypeCode::reals, StandardFunction::sqrt),
    Function("ARCTAN", TypeCode::reals, StandardFunction::arctan),
    Function("EOF", TypeCode::bools, StandardFunction::eof),
    Function("EOLN", TypeCode::bools, StandardFunction::eoln),
    Function("%SELF", TypeCode::ints, StandardFunction::self),
    Function("CLOCK", TypeCode::reals, StandardFunction::clock),
    Function("SEQTIME", TypeCode::reals, StandardFunction::seqtime),
    Function("%MYID", TypeCode::ints, StandardFunction::myid),
    Procedure("READ", StandardProcedure::read),
    Procedure("READLN", StandardProcedure::readln),
    Procedure("WRITE", StandardProcedure::write),
    Procedure("WRITELN", StandardProcedure::writeln),
    Procedure("NEW", StandardProcedure::newBlock),
    Procedure("DISPOSE", StandardProcedure::dispose),
    Procedure("LOCK", StandardProcedure::lock),
    Procedure("UNLOCK", StandardProcedure::unlock),
    Procedure("DURATION", StandardProcedure::duration),
    Procedure("%SEQOFF", StandardProcedure::seqoff),
    Procedure("%SEQON", StandardProcedure::seqon),
    MainProgram,
};
static_assert(StandardNames.size() == MainProgramEntry + 1);

// LINK is read before NewIdentifierEntry raises TabCount, so it names the previous entry: TRUE,
// entry 2, links to FALSE, entry 1. LEV is not set here, and IsPredeclared counts on it being 0.
void EnterStandardName(ProgramTables& tables, const StandardName& standard) {
    NewIdentifierEntry(tables, {.NAME = PaddedName(standard.name),
                                .LINK = tables.TabCount,
                                .OBJ = standard.kind,
                                .TYP = standard.type,
                                .ADR = standard.adr});
}

} // namespace

void EnterStandardNames(ProgramTables& tables) {
    for (const StandardName& standard : StandardNames)
        EnterStandardName(tables, standard);
    // The number is set directly instead of through NewBlockEntry, which therefore gives 2 to the
    // first block opened later.
    tables.BtabCount = StandardBlock;
    tables.btab[StandardBlock] = {.LAST = MainProgramEntry, .LASTPAR = 1};
}

} // namespace vorlan::compiler
