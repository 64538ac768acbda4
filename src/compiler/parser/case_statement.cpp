/*
 * Compiles CASE in one pass, with the table of labels placed after the arms, since the labels are
 * known only once the arms have been parsed. The switch at the front and the jump at the end of
 * each arm are therefore emitted without a target. CaseTable collects the labels and those jumps,
 * and the targets are filled in when the table is written.
 */
#include "compiler/parser/case_statement.h"

#include "compiler/parser/constants.h"
#include "compiler/parser/expressions.h"
#include "compiler/parser/statements.h"
#include "compiler/table_overflow.h"

#include <algorithm>

namespace vorlan::compiler {
namespace {

constexpr size_t MaxCaseLabels = 30;

struct CaseLabel {
    int32_t value;
    int32_t arm;
};

struct CaseTable {
    TypeCode selectorType;
    std::vector<CaseLabel> labels;
    std::vector<int32_t> exitJumps;
};

void ParseCaseLabel(Parser& p, SymbolSet follow, CaseTable& table) {
    const ConstItem label = ParseConstant(p, follow.With(Comma, Colon));
    if (label.TYP != table.selectorType) {
        p.ReportError(BadLabelType);
        return;
    }
    // The 31st label of a statement ends up here, before it is added.
    if (table.labels.size() == MaxCaseLabels)
        throw TableOverflow(CompilerTable::code);
    // A duplicate is reported but still added to the table.
    if (std::any_of(table.labels.begin(), table.labels.end(),
                    [&](const CaseLabel& earlier) { return earlier.value == label.value; }))
        p.ReportError(DuplicateIdentifier);
    // Parsing a label emits no code, so in an arm such as 1, 2: both labels get the same address,
    // that of the statement's first instruction.
    table.labels.push_back({label.value, p.code.CodeCounter()});
}

// arm = [constant {"," constant} ":" statement]
void ParseCaseArm(Parser& p, SymbolSet follow, CaseTable& table) {
    // An arm may be empty, as after a semicolon that stands just before END.
    if (!p.At(ConstStartSymbols))
        return;
    do {
        ParseCaseLabel(p, follow, table);
    } while (p.Accept(Comma));
    p.Expect(Colon, ColonExpected);
    ParseStatement(p, follow.With(Semicolon, KwEnd));
    table.exitJumps.push_back(p.code.GenInstr(Opcode::jump));
}

// The closing jump is never executed: it only ends the search for the label.
void GenCaseTable(CodeEmitter& code, const CaseTable& table) {
    // Labels 1 and 2 of an arm at 20 give the entries 1, 20, 2, 20.
    for (const CaseLabel& label : table.labels) {
        code.GenInstrY(Opcode::caseentry, label.value);
        code.GenInstrY(Opcode::caseentry, label.arm);
    }
    code.GenInstr(Opcode::jump);
    // The arms leave to the first instruction after the table, so this must follow the closing
    // jump.
    for (const int32_t exitJump : table.exitJumps)
        code.PatchToHere(exitJump);
}

} // namespace

// case = CASE expression OF arm {";" arm} END
//     [selector] caseswitch T  {A: [statement] jump E}  T: {caseentry value, caseentry A} jump 0  E:
void ParseCase(Parser& p, SymbolSet follow) {
    p.ReadSymbol();
    const ItemType selector = ParseExpression(p, follow.With(Comma, Colon, KwOf));
    if (!selector.PassesAsOrdinal())
        p.ReportError(BadCaseType);
    const int32_t caseSwitch = p.code.GenInstr(Opcode::caseswitch);
    p.Expect(KwOf, OfExpected);
    CaseTable table{selector.TYP};
    do {
        ParseCaseArm(p, follow, table);
    } while (p.Accept(Semicolon));
    // The table starts at the current position, so the switch has to be patched before anything of
    // the table is emitted.
    p.code.PatchToHere(caseSwitch);
    GenCaseTable(p.code, table);
    p.Expect(KwEnd, EndExpected);
}

} // namespace vorlan::compiler
