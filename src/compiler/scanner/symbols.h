// The symbols that the scanner delivers, and the sets of them that steer the parser.
#pragma once

#include <concepts>
#include <cstdint>

namespace vorlan::compiler {

enum class Symbol : uint8_t {
    IntLiteral,
    CharLiteral,
    RealLiteral,
    StringLiteral,
    KwNot,
    Plus,
    Minus,
    Times,
    Slash,
    KwDiv,
    KwMod,
    KwShl,
    KwShr,
    KwAnd,
    KwOr,
    KwXor,
    Equal,
    NotEqual,
    Greater,
    GreaterEqual,
    Less,
    LessEqual,
    Caret,
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    Comma,
    Semicolon,
    Period,
    AtSign,
    KwChannel,
    QuestionMark,
    Colon, // also ".."
    Becomes,
    KwConst,
    KwType,
    KwVar,
    KwFunction,
    KwProcedure,
    KwArray,
    KwProgram,
    Identifier,
    KwRecord,
    KwWith,
    KwBegin,
    KwIf,
    KwRepeat,
    KwWhile,
    KwFor,
    KwForall,
    KwCase,
    KwEnd,
    KwElse,
    KwUntil,
    KwOf,
    KwDo,
    KwTo,
    KwDownto,
    KwThen,
    KwPort,
    KwGrouping,
    KwFork,
    KwJoin,
};
using enum Symbol;

class SymbolSet {
public:
    constexpr SymbolSet(std::same_as<Symbol> auto... symbols) : bits_((uint64_t{0} | ... | Bit(symbols))) {}

    constexpr bool Contains(Symbol symbol) const { return (bits_ & Bit(symbol)) != 0; }

    constexpr SymbolSet With(std::same_as<Symbol> auto... symbols) const {
        return *this + SymbolSet(symbols...);
    }

    constexpr SymbolSet operator+(SymbolSet other) const {
        other.bits_ |= bits_;
        return other;
    }

private:
    static constexpr uint64_t Bit(Symbol symbol) { return uint64_t{1} << static_cast<int>(symbol); }
    static_assert(static_cast<int>(KwJoin) < 64, "every symbol needs a bit");

    uint64_t bits_;
};

inline constexpr SymbolSet ConstStartSymbols{IntLiteral, CharLiteral, RealLiteral, Plus, Minus, Identifier};
inline constexpr SymbolSet TypeStartSymbols{Caret, KwChannel, KwArray, Identifier, KwRecord};
inline constexpr SymbolSet BlockStartSymbols{KwConst, KwType, KwVar, KwFunction, KwProcedure, KwBegin};
inline constexpr SymbolSet FactorStartSymbols{IntLiteral, CharLiteral, RealLiteral,
                                              KwNot,      LeftParen,   Identifier};
inline constexpr SymbolSet SelectorSymbols{Caret, LeftBracket, Period};

/// The keywords that begin a statement. An identifier begins one too, but is no safe place to resume at.
inline constexpr SymbolSet StatementStartSymbols{KwVar, KwWith,   KwBegin, KwIf,   KwRepeat, KwWhile,
                                                 KwFor, KwForall, KwCase,  KwFork, KwJoin};

/// Where the parser resumes after an error between the sections of a block.
inline constexpr SymbolSet SectionStartSymbols = BlockStartSymbols + StatementStartSymbols;

/// A line with one of these gets at least one instruction, so that a breakpoint can be set on it.
inline constexpr SymbolSet LineMarkSymbols =
    StatementStartSymbols.With(KwEnd, KwElse, KwUntil, KwDo, KwTo, KwDownto);

} // namespace vorlan::compiler
