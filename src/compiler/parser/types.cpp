/*
 * Compiles type denoters into an ItemType and, for arrays, channels and pointers, an entry in atab
 * or ctab that its REF points to. ParseType dispatches on the first symbol and is called again for
 * elements and fields, so sizes are worked out from the inside outwards. CHFLAG travels up with
 * them, marking arrays and records that hold a channel. After an error a usable type is still
 * returned, so that parsing can go on.
 */
#include "compiler/parser/types.h"

#include "compiler/parser/constants.h"
#include "compiler/parser/name_lists.h"
#include "compiler/table_entries.h"
#include "platform/arithmetic.h"

#include <algorithm>
#include <cstdlib>

namespace vorlan::compiler {
namespace {

constexpr int64_t MaxArrayBound = 0x7FFF7FFF;

ItemType ParseTypeName(Parser& p, TypePlace place) {
    ItemType type;
    if (const int32_t entry = p.LookupCurrent(); entry != NotFound) {
        if (p.tables.tab[entry].OBJ == ObjectKind::type1) {
            type = TypeNamedBy(p.tables.tab[entry]);
            // A forward type has no size yet, so nothing can be built from it.
            if (type.Is(TypeCode::notyp) || (type.Is(TypeCode::forwards) && place != TypePlace::element))
                p.ReportError(IncompleteType);
        } else {
            p.ReportError(NotAType);
        }
    }
    p.ReadSymbol();
    return type;
}

int32_t EnterArrayType(Parser& p, TypeCode indexType, int32_t low, int32_t high) {
    // Reversed bounds are reported but kept; ParseArrayType later counts them as no elements.
    if (high < low)
        p.ReportError(BadArrayBounds);
    // Widened before abs, since the lowest 32-bit number has no positive counterpart in 32 bits.
    if (std::abs(int64_t{low}) > MaxArrayBound || std::abs(int64_t{high}) > MaxArrayBound) {
        p.ReportError(BadArrayBounds);
        low = high = 0;
    }
    const int32_t array = NewArrayEntry(p.tables);
    p.tables.atab[array] = {.INXTYP = indexType, .LOW1 = low, .HIGH1 = high};
    return array;
}

// bounds = constant ".." constant
int32_t ParseBounds(Parser& p, SymbolSet follow) {
    ConstItem low = ParseConstant(p, follow.With(RightBracket, Colon, KwOf));
    if (low.TYP == TypeCode::reals) {
        p.ReportError(BadArrayBounds);
        low = {TypeCode::ints, 0};
    }
    // The scanner delivers ".." as a Colon, which is why a Colon is expected between the bounds.
    p.Expect(Colon, RangeExpected);
    ConstItem high = ParseConstant(p, follow.With(RightBracket, Comma, KwOf));
    // An upper bound of another type is replaced by the lower one, which leaves an array of one
    // element.
    if (high.TYP != low.TYP) {
        p.ReportError(BadArrayBounds);
        high = low;
    }
    return EnterArrayType(p, low.TYP, low.value, high.value);
}

// array = bounds ("," array | "]" OF type)
ItemType ParseArrayType(Parser& p, SymbolSet follow) {
    // The entry is taken before the element type is parsed, so an outer dimension comes before its
    // inner ones in atab. It is completed further down, once the element's size is known.
    const int32_t entry = ParseBounds(p, follow);
    ItemType element;
    if (p.Accept(Comma)) {
        // A comma starts another array as the element: ARRAY [1..3, 1..4] of one-word elements
        // gives an inner size of 4 and an outer size of 3 * 4 = 12.
        element = ParseArrayType(p, follow);
    } else {
        p.Expect(RightBracket, RightBracketExpected);
        p.Expect(KwOf, OfExpected);
        element = ParseType(p, follow);
    }

    ArrayEntry& array = p.tables.atab[entry];
    // Computed in 64 bits, because both the count and the product can exceed 32 bits. Bounds 5..3
    // give -1, which is raised to 0.
    int64_t size = std::max<int64_t>(int64_t{array.HIGH1} - array.LOW1 + 1, 0) * element.SIZE;
    if (size > MaxInt) {
        p.ReportError(BadArrayBounds);
        size = 0;
    }
    array.SIZE = static_cast<int32_t>(size);
    array.ELTYP = element.TYP;
    array.ELREF = element.REF;
    array.ELSIZE = element.SIZE;
    array.ELCHFLAG = element.CHFLAG;
    return {TypeCode::arrays, entry, array.SIZE, element.CHFLAG};
}

// fields = names ":" type {";" names ":" type} [";"]
ItemType ParseFieldList(Parser& p, SymbolSet follow) {
    ItemType record{TypeCode::recs};
    while (p.At(Identifier)) {
        // record.REF is handed on from one group of names to the next, so that all fields form one
        // chain and REF ends at the last of them.
        const std::vector<int32_t> names = DeclareFieldNames(p, record.REF);
        p.Expect(Colon, ColonExpected);
        const ItemType type = ParseType(p, follow.With(Comma, Semicolon, Identifier, KwEnd));
        // record.SIZE is the running total: the cells of this group follow those of the fields
        // before it.
        AllotCells(p, names, type, record.SIZE);
        record.CHFLAG |= type.CHFLAG;
        // The semicolon before END may be left out; between two groups it is required.
        if (!p.At(KwEnd)) {
            p.Expect(Semicolon, SemicolonExpected);
            p.CheckFollow({Semicolon, Identifier, KwEnd}, follow);
        }
    }
    return record;
}

// record = fields END
ItemType ParseRecordType(Parser& p, SymbolSet follow) {
    if (!p.At(Identifier))
        p.ReportError(IdentifierExpected);
    const ItemType record = ParseFieldList(p, follow);
    p.Expect(KwEnd, EndExpected);
    return record;
}

ItemType ParseElementType(Parser& p, SymbolSet follow, int32_t entry) {
    const ItemType element = ParseType(p, follow, TypePlace::element);
    p.tables.ctab[entry] = {element.TYP, element.REF, element.SIZE};
    return element;
}

// channel = OF type
ItemType ParseChannelType(Parser& p, SymbolSet follow) {
    p.Expect(KwOf, OfExpected);
    const int32_t entry = NewElementEntry(p.tables);
    // The element may not hold a channel itself, whether directly or inside an array or record.
    if (ParseElementType(p, follow, entry).CHFLAG)
        p.ReportError(IllegalChannelUse);
    return {.TYP = TypeCode::chans, .REF = entry, .SIZE = 1, .CHFLAG = true};
}

// pointer = type | new identifier
ItemType ParsePointerType(Parser& p, SymbolSet follow, TypePlace place) {
    const int32_t entry = NewElementEntry(p.tables);
    // An unknown name right after "^" in a type definition is declared on the spot as a forward
    // type, and ctab keeps its tab index. This lets a list node be named before its record is
    // declared. In other places the name must already exist.
    if (place == TypePlace::definition && p.At(Identifier) &&
        p.scopes.PeekName(p.scanner.CurIdent) == NotFound) {
        const int32_t forward = p.scopes.DeclareName(p.scanner.CurIdent, ObjectKind::type1);
        p.tables.tab[forward].TYP = TypeCode::forwards;
        p.tables.ctab[entry] = {TypeCode::forwards, forward};
        p.ReadSymbol();
    } else {
        ParseElementType(p, follow, entry);
    }
    // A pointer takes one word whatever it points to, and the element's CHFLAG is not passed on.
    return {.TYP = TypeCode::pnts, .REF = entry, .SIZE = 1};
}

} // namespace

// type = identifier | ARRAY "[" array | RECORD record | CHANNEL channel | "^" pointer
ItemType ParseType(Parser& p, SymbolSet follow, TypePlace place) {
    p.CheckFollow(TypeStartSymbols, follow, TypeExpected);
    ItemType type;
    if (p.At(Identifier)) {
        type = ParseTypeName(p, place);
    } else if (p.Accept(KwArray)) {
        p.Expect(LeftBracket, LeftBracketExpected);
        type = ParseArrayType(p, follow);
    } else if (p.Accept(KwRecord)) {
        type = ParseRecordType(p, follow);
    } else if (p.Accept(KwChannel)) {
        type = ParseChannelType(p, follow);
    } else if (p.Accept(Caret)) {
        // Names and pointers alone are told the place. Elements of arrays and fields of records
        // are parsed with TypePlace::other, so a new name after "^" is not declared there.
        type = ParsePointerType(p, follow, place);
    }
    p.CheckFollow(follow);
    return type;
}

} // namespace vorlan::compiler
