/*
 * Reads the optional clause that names a topology and its size, and records both in the program's
 * tables. The topology is stored before the size is parsed, because a size is judged by the number
 * of processors it gives in that topology. The highest processor number is worked out last, from
 * both.
 */
#include "compiler/parser/architecture_clause.h"

#include "compiler/parser/constants.h"
#include "compiler/parser/declarations.h"

#include <optional>
#include <utility>

namespace vorlan::compiler {
namespace {

std::optional<TopologyKind> FindTopology(const std::string& name) {
    using enum TopologyKind;
    constexpr auto Topologies = std::to_array<std::pair<std::string_view, TopologyKind>>({
        {"SHARED", SHARED},
        {"FULLCONNECT", FULLCONNECT},
        {"BUS", BUS},
        {"STAR", STAR},
        {"HYPERCUBE", HYPERCUBE},
        {"LINE", LINE},
        {"MESH2", MESH2},
        {"MESH3", MESH3},
        {"RING", RING},
        {"TORUS", TORUS},
        {"TORUS3", TORUS3},
    });
    for (const auto& [spelling, topology] : Topologies) {
        if (PaddedName(spelling) == name)
            return topology;
    }
    return std::nullopt;
}

// size = "(" constant ")"
void ParseMachineSize(Parser& p) {
    const SymbolSet follow = p.blockFollow.With(RightParen, Semicolon, Identifier);
    if (!p.Accept(LeftParen)) {
        p.SkipToSet(follow, LeftParenExpected);
        return;
    }
    const ConstItem size = ParseConstant(p, follow.With(Comma));
    // A real's value is only an index into RealConstants, so this count means nothing until the
    // type test below has passed.
    const int32_t processors = ProcessorCount(p.tables.Topology, size.value);
    if (size.TYP == TypeCode::ints && processors >= 1 && processors <= MaxProcessors)
        p.tables.TopologyParam = size.value;
    else
        p.ReportError(BadArchitectureSize);
    p.Expect(RightParen, RightParenExpected);
}

} // namespace

// architecture = [ARCHITECTURE topology size ";"]
// Neither ARCHITECTURE nor the names of the topologies are reserved words.
void ParseArchitecture(Parser& p) {
    if (!p.At(Identifier) || p.scanner.CurIdent != PaddedName("ARCHITECTURE"))
        return;
    p.ReadSymbol();
    if (!p.At(Identifier)) {
        p.SkipToSet(SectionStartSymbols, TopologyExpected);
        return;
    }
    const std::optional<TopologyKind> topology = FindTopology(p.scanner.CurIdent);
    p.ReadSymbol();
    if (topology) {
        p.tables.Topology = *topology;
        ParseMachineSize(p);
        // After a refused size TopologyParam still has its earlier value, and the count is made
        // from that.
        p.tables.HighestProcessor = ProcessorCount(*topology, p.tables.TopologyParam) - 1;
    } else {
        // Semicolon is in the set so that the skip can stop there and the call below can consume
        // it.
        p.SkipToSet(SectionStartSymbols.With(Semicolon), TopologyExpected);
    }
    ExpectSemicolon(p);
}

} // namespace vorlan::compiler
