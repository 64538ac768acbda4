// What a compile leaves behind: the tables and the code of one program. Only the compiler writes them.
#pragma once

#include "compiler/architecture.h"
#include "compiler/instruction.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

inline constexpr int32_t MaxTab = 300;   // tab has the entries 0..MaxTab
inline constexpr int32_t MaxArrays = 75; // atab, btab and ctab count from 1
inline constexpr int32_t MaxBlocks = 75;
inline constexpr int32_t MaxElementTypes = 75;
inline constexpr int32_t StringPoolSize = 1500;
inline constexpr int32_t MaxRealConstants = 99;
inline constexpr int32_t MaxCode = 3000;
inline constexpr int32_t MaxLevel = 15;
inline constexpr size_t NameLength = 10;

inline constexpr int32_t MainProgramEntry = 41; // in tab
inline constexpr int32_t MainBlock = 2;         // in btab

/// The words of the machine's memory, and those of a frame before and after its variables.
inline constexpr int32_t StackSize = 1'600'000;
inline constexpr int32_t FrameHeaderSize = 8;
inline constexpr int32_t ExpressionStackSize = 30;

enum class ObjectKind : uint8_t { konstant, variable, type1, prozedure, funktion, component };

enum class TypeCode : uint8_t {
    notyp,
    reals,
    ints,
    bools,
    chars,
    arrays,
    chans,
    recs,
    pnts,
    forwards,
    locks
};

/// One of notyp, reals, ints, bools or chars.
constexpr bool IsSimpleType(TypeCode type) {
    return type <= TypeCode::chars;
}

/// A name as the tables hold it: in upper case, and cut or padded with blanks to NameLength.
std::string PaddedName(std::string_view name);

struct IdentifierEntry {
    std::string NAME; // upper case, padded with blanks to NameLength; empty in an entry never used
    int32_t LINK = 0; // the entry declared before it in the same scope; 0 ends the chain
    ObjectKind OBJ = ObjectKind::konstant;
    TypeCode TYP = TypeCode::notyp;
    int32_t REF = 0;    // atab entry, last field, ctab entry, or a routine's btab entry
    bool NORMAL = true; // false for a VAR parameter
    uint8_t LEV = 0;
    int32_t ADR = 0; // value, offset, size of a type, or start of a routine's code
    int32_t SIZE = 0;
    bool CHFLAG = false; // the type holds a channel
    int32_t FORLEV = 0;  // depth of the FORALL whose index it is; negated within the processor clause

    /// A VAR-block statement is compiled as a routine with a name that no program can spell.
    bool IsVarBlock() const { return NAME.starts_with('*'); }
};

/// One dimension of an array type.
struct ArrayEntry {
    TypeCode INXTYP = TypeCode::notyp;
    TypeCode ELTYP = TypeCode::notyp;
    bool ELCHFLAG = false;
    int32_t ELREF = 0;
    int32_t LOW1 = 0;
    int32_t HIGH1 = 0;
    int32_t ELSIZE = 0;
    int32_t SIZE = 0;
};

struct BlockEntry {
    int32_t LAST = 0;    // the identifier declared last
    int32_t LASTPAR = 0; // the last parameter, or the routine itself
    int32_t PSIZE = 0;   // words of header and parameters
    int32_t VSIZE = 0;   // words of header, parameters, variables and WITH cells
};

/// What a channel carries or a pointer points to.
struct ElementEntry {
    TypeCode ELTYP = TypeCode::notyp;
    int32_t ELREF = 0;
    int32_t ELSIZE = 0;
};

struct ProgramTables {
    std::array<IdentifierEntry, MaxTab + 1> tab;
    std::array<ArrayEntry, MaxArrays + 1> atab;
    std::array<BlockEntry, MaxBlocks + 1> btab;
    std::array<ElementEntry, MaxElementTypes + 1> ctab;
    // The last entry in use of each.
    int32_t TabCount = -1;
    int32_t AtabCount = 0;
    int32_t BtabCount = 0;
    int32_t CtabCount = 0;

    std::string StringPool;
    std::array<double, MaxRealConstants + 1> RealConstants{}; // from 1
    int32_t RealCount = 1;                                    // the next free entry

    std::array<Instruction, MaxCode> CodeArray;
    int32_t CodeLength = 0;
    /// For the index of each wrchan and wrchaninttoreal, the ctab entry of its channel's type.
    std::array<int32_t, MaxCode> SendTypes{};

    /// The first instruction of each line 1..LineCount, and then CodeLength. It never decreases.
    std::vector<int32_t> LineStart{0, 0};
    int32_t LineCount = 0;

    std::string ProgramName = std::string(NameLength, ' ');
    TopologyKind Topology = TopologyKind::SHARED;
    int32_t TopologyParam = DefaultProcessors;
    int32_t HighestProcessor = DefaultProcessors - 1;

    bool IsMulticomputer() const { return Topology != TopologyKind::SHARED; }

    /// The source line that holds the instruction; 0 for an index before the first line's code.
    int32_t LineOfCode(int32_t codeIndex) const;

    /// The entries of a scope or of a record's fields, in the order of their declaration.
    std::vector<int32_t> ChainEndingAt(int32_t last) const;
};

} // namespace vorlan
