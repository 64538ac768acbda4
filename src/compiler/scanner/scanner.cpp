/*
 * Turns source characters into symbols, one for each call of ReadSymbol. Scan looks at the current
 * character and hands over to the scanner for words, numbers, strings or comments; each leaves
 * source_ at the first character it did not use. The value of a symbol is left in CurIdent,
 * CurInt, CurReal or CurStringLength, which later symbols overwrite, so the parser must take it
 * before reading on. Longer texts are collected in the string pool.
 */
#include "compiler/scanner/scanner.h"

#include "compiler/table_overflow.h"
#include "platform/arithmetic.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlan::compiler {
namespace {

constexpr int Radix = 10;
constexpr int64_t MaxIntegerDigits = 8;
constexpr int64_t MaxDecimalMagnitude = 127;
constexpr char Quote = '\'';

struct Keyword {
    std::string_view name;
    Symbol symbol;
};

// Must stay in ascending order, because SymbolOfWord searches it by halving.
constexpr auto Keywords = std::to_array<Keyword>({
    {"AND", KwAnd},
    {"ARRAY", KwArray},
    {"BEGIN", KwBegin},
    {"CASE", KwCase},
    {"CHANNEL", KwChannel},
    {"CONST", KwConst},
    {"DIV", KwDiv},
    {"DO", KwDo},
    {"DOWNTO", KwDownto},
    {"ELSE", KwElse},
    {"END", KwEnd},
    {"FOR", KwFor},
    {"FORALL", KwForall},
    {"FORK", KwFork},
    {"FUNCTION", KwFunction},
    {"GROUPING", KwGrouping},
    {"IF", KwIf},
    {"JOIN", KwJoin},
    {"MOD", KwMod},
    {"NOT", KwNot},
    {"OF", KwOf},
    {"OR", KwOr},
    {"PORT", KwPort},
    {"PROCEDURE", KwProcedure},
    {"PROGRAM", KwProgram},
    {"RECORD", KwRecord},
    {"REPEAT", KwRepeat},
    {"SHL", KwShl},
    {"SHR", KwShr},
    {"THEN", KwThen},
    {"TO", KwTo},
    {"TYPE", KwType},
    {"UNTIL", KwUntil},
    {"VAR", KwVar},
    {"WHILE", KwWhile},
    {"WITH", KwWith},
    {"XOR", KwXor},
});

Symbol SymbolOfWord(std::string_view word) {
    const auto keyword =
        std::lower_bound(Keywords.begin(), Keywords.end(), word,
                         [](const Keyword& entry, std::string_view name) { return entry.name < name; });
    return keyword != Keywords.end() && keyword->name == word ? keyword->symbol : Identifier;
}

std::optional<Symbol> SymbolOfCharacter(char c) {
    switch (c) {
    case '+': return Plus;
    case '-': return Minus;
    case '*': return Times;
    case '/': return Slash;
    case '=': return Equal;
    case '^': return Caret;
    case '(': return LeftParen;
    case ')': return RightParen;
    case '[': return LeftBracket;
    case ']': return RightBracket;
    case ',': return Comma;
    case ';': return Semicolon;
    case '@': return AtSign;
    case '?': return QuestionMark;
    case '.': return Period;
    case ':': return Colon;
    case '<': return Less;
    case '>': return Greater;
    default: return std::nullopt;
    }
}

/// Saturates, however many digits there are.
int32_t AppendDigit(int32_t number, char digit) {
    return Saturate(int64_t{number} * Radix + (digit - '0'));
}

/// By repeated squaring, which gives the same last bit with every maths library.
double PowerOfTen(int64_t exponent) {
    double power = 1;
    // The square runs through the powers 1, 2, 4 and so on of ten, and those in the exponent's
    // binary form are multiplied in: for 5 = 4 + 1 the result is 10 * 10000. The exponent must not
    // be negative, or the result is 1.
    for (double square = Radix; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            power *= square;
        square *= square;
    }
    return power;
}

} // namespace

void Scanner::ReadSymbol() {
    std::optional<Symbol> symbol = Scan();
    while (!symbol)
        symbol = Scan();
    CurSymbol = *symbol;
    source_.CountSymbol(CurSymbol);
}

// Gives nothing for a blank, a comment or an illegal character.
std::optional<Symbol> Scanner::Scan() {
    if (source_.Accept(' '))
        return std::nullopt;
    if (IsLetter(source_.CurChar) || source_.CurChar == '%')
        return ScanWord();
    if (IsDigit(source_.CurChar))
        return ScanNumber();
    if (source_.CurChar == Quote)
        return ScanString();

    const std::optional<Symbol> symbol = SymbolOfCharacter(source_.CurChar);
    if (!symbol)
        source_.ReportError(IllegalCharacter);
    // An illegal character is passed as well, otherwise ReadSymbol would meet it again for ever.
    // The longer symbols below are recognised by the character after it.
    source_.NextSourceChar();

    if (symbol == Period)
        return ScanAfterPeriod();
    if (symbol == Colon && source_.Accept('='))
        return Becomes;
    if (symbol == Less && source_.Accept('='))
        return LessEqual;
    if (symbol == Less && source_.Accept('>'))
        return NotEqual;
    if (symbol == Greater && source_.Accept('='))
        return GreaterEqual;
    if (symbol == LeftParen && source_.Accept('*')) {
        SkipComment();
        return std::nullopt;
    }
    return symbol;
}

Symbol Scanner::ScanWord() {
    std::string word;
    do {
        word += UpperCase(source_.CurChar);
        source_.NextSourceChar();
    } while (IsNameCharacter(source_.CurChar));
    // The name is cut to NameLength but the keyword search uses the whole word. COUNTERVALUE1 and
    // COUNTERVALUE2 therefore become the same name, while PROCEDUREX is not taken for PROCEDURE.
    CurIdent = PaddedName(word);
    return SymbolOfWord(word);
}

Symbol Scanner::ScanNumber() {
    int64_t digits = 0;
    for (CurInt = 0; IsDigit(source_.CurChar); source_.NextSourceChar()) {
        CurInt = AppendDigit(CurInt, source_.CurChar);
        ++digits;
    }
    // Leading zeros count too, so 000000001 is refused with its nine digits. The scan goes on with
    // 0, and a fraction or exponent is still read.
    if (digits > MaxIntegerDigits) {
        source_.ReportError(NumberTooLarge);
        CurInt = 0;
        digits = 0;
    }

    if (source_.CurChar == 'E')
        return ScanReal(digits);
    if (!source_.Accept('.'))
        return IntLiteral;
    // A lone period after the digits makes a real, even with no digit behind it.
    if (source_.CurChar != '.')
        return ScanReal(digits);
    // The first period of ".." is gone already, so the second one stands in for both.
    source_.CurChar = ':';
    return IntLiteral;
}

// CurInt holds the whole part, and the point, if there is one, has been passed.
Symbol Scanner::ScanReal(int64_t wholeDigits) {
    int64_t exponent = 0;
    // Fraction digits are appended as if there were no point, and the exponent makes up for it:
    // 12.5E2 gives 125 with exponent -1 + 2 = 1, hence 1250.
    for (CurReal = CurInt; IsDigit(source_.CurChar); source_.NextSourceChar()) {
        CurReal = CurReal * Radix + (source_.CurChar - '0');
        --exponent;
    }
    if (source_.Accept('E'))
        exponent += ScanExponent();
    ScaleReal(wholeDigits, exponent);
    return RealLiteral;
}

int64_t Scanner::ScanExponent() {
    // A plus sign is passed if present; a minus is looked for only when there was none. Without
    // digits the exponent is 0.
    const bool negative = !source_.Accept('+') && source_.Accept('-');
    int32_t exponent = 0;
    for (; IsDigit(source_.CurChar); source_.NextSourceChar())
        exponent = AppendDigit(exponent, source_.CurChar);
    return negative ? -exponent : exponent;
}

void Scanner::ScaleReal(int64_t wholeDigits, int64_t exponent) {
    // Roughly the number of digits before the point. Testing it first keeps huge exponents away
    // from PowerOfTen: 1E-200 gives -199 and becomes 0 without an error, while 1E200 gives 201 and
    // is reported.
    const int64_t magnitude = wholeDigits + exponent;
    if (magnitude < -MaxDecimalMagnitude)
        CurReal = 0;
    else if (magnitude <= MaxDecimalMagnitude)
        CurReal = exponent < 0 ? CurReal / PowerOfTen(-exponent) : CurReal * PowerOfTen(exponent);
    // Hundreds of fraction digits overflow whatever the exponent is.
    if (magnitude > MaxDecimalMagnitude || !std::isfinite(CurReal))
        source_.ReportError(NumberTooLarge);
}

Symbol Scanner::ScanString() {
    const std::string text = ScanQuotedText();
    if (text.empty())
        source_.ReportError(EmptyString);
    if (text.size() <= 1) {
        // Read as unsigned, so that characters above 127 do not give negative values.
        CurInt = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        return CharLiteral;
    }
    // CurInt is the offset of the text in the pool, so it must be taken before the text is
    // appended.
    CurInt = static_cast<int32_t>(stringPool_.size());
    CurStringLength = static_cast<int32_t>(text.size());
    stringPool_ += text;
    return StringLiteral;
}

// A text whose closing quote is missing ends with its line, and counts as empty.
std::string Scanner::ScanQuotedText() {
    std::string text;
    for (source_.NextSourceChar(); !source_.AtFirstColumn(); source_.NextSourceChar()) {
        // A quote ends the text unless another follows. Of such a pair the first is passed and the
        // second is added, so 'IT''S' gives IT'S.
        if (source_.Accept(Quote) && source_.CurChar != Quote)
            return text;
        text += source_.CurChar;
        if (stringPool_.size() + text.size() >= StringPoolSize)
            throw TableOverflow(CompilerTable::strings);
    }
    return {};
}

Symbol Scanner::ScanAfterPeriod() {
    if (source_.Accept('.'))
        return Colon;
    if (!IsDigit(source_.CurChar))
        return Period;
    // CurInt may still hold an earlier number, and ScanReal starts from it: .5 must begin at 0 to
    // give 5 with exponent -1.
    CurInt = 0;
    return ScanReal(0);
}

void Scanner::SkipComment() {
    do {
        // After a star that no parenthesis follows, the search resumes at the very next character,
        // so "**)" also ends a comment. The star of the opening is already passed, so "(*)" does
        // not close itself.
        while (!source_.Accept('*'))
            source_.NextSourceChar();
    } while (!source_.Accept(')'));
}

} // namespace vorlan::compiler
