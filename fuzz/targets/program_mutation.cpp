/*
 * Changes program text by tokens and lines instead of bytes. TokensOf cuts up the source, one
 * piece is exchanged, moved or added to, and Join makes the text whole again. New statements and
 * operands come from patterns, which FilledIn completes with names from the same source and with
 * random numbers. All choices draw on the caller's Random, so the same source and generator state
 * give the same result.
 */
#include "targets/program_mutation.h"

#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace vorlan::fuzz {
namespace {

using Tokens = std::vector<std::string>;

/// Tokens that can take each other's place.
constexpr std::string_view Families[] = {
    " + - * / DIV MOD SHL SHR ",
    " AND OR XOR ",
    " = < > ",
    " TO DOWNTO ",
    " FOR FORALL ",
    " LOCK UNLOCK ",
    " NEW DISPOSE ",
    " READ READLN WRITE WRITELN DURATION ",
    " INTEGER REAL CHAR BOOLEAN SPINLOCK ",
    " TRUE FALSE EOF EOLN NIL ",
    " ABS SQR ODD CHR ORD SUCC PRED ROUND TRUNC SIN COS EXP LN SQRT ARCTAN ",
    " SHARED FULLCONNECT BUS STAR HYPERCUBE LINE MESH2 MESH3 RING TORUS TORUS3 ",
};

// clang-format off
constexpr std::string_view Statements[] = {
    "$ := $;", "$ := #;", "$ := -#;", "$ := $ + 1;", "$[#] := $;", "$ := $[#];", "$^ := $^;", "$^[#] := #;",
    "$ := NIL;", "$;", "$($);", "$(#);", "$($, $);", "$(#, #);", "NEW($);", "DISPOSE($);", "LOCK($);",
    "UNLOCK($);", "JOIN;", "DURATION(#);", "DURATION(-#);", "%SEQOFF;", "%SEQON;", "READ($);", "READLN;",
    "WRITE($);", "WRITELN($:#);", "WRITE($:#:#);", "WRITELN($($));", "CASE $ OF #: ; #: JOIN END;",
    "REPEAT UNTIL $?;", "WHILE TRUE DO;", "$.$ := $;", "$^.$ := $;", "$ := $^.$;", "$ := $ = $;",
    "WRITE($?);", "READ($[#], $^);",
};

/// They govern the statement that follows.
constexpr std::string_view Headings[] = {
    "FORK", "FORK (@#)", "FORK (@$)", "FORK (@# PORT $)", "FORK (PORT $[#..#])", "FORALL $ := # TO # DO",
    "FORALL $ := 0 TO # GROUPING # DO", "FORALL $ := 0 TO # DO (@$ PORT $)", "FOR $ := 1 TO # DO",
    "WHILE TRUE DO", "IF $? THEN", "IF $ > # THEN", "IF %MYID = # THEN", "WITH $ DO", "WITH $^ DO",
};

/// They take the place of a name or a number.
/// A literal has at most eight digits, so the ends of the integers and RealMarker must be computed.
constexpr std::string_view Operands[] = {
    "$", "$[#]", "$[$]", "$^", "$($)", "$(#)", "(-#)", "%SELF", "%MYID", "CLOCK", "1E30", "($ + ($ * #))",
    "SEQTIME", "(1 SHL 31)", "(1 SHL 31 - 1)", "(1 SHL 31 - 32770)", "$.$", "$^.$", "$?", "'x'", "TRUE", "NIL",
    "VAR $", "^$", "CHANNEL OF $", "ARRAY [0..#] OF $",
};
// clang-format on

bool IsWordCharacter(char c) {
    // The percent sign belongs to words, so that %MYID stays one token.
    return IsLetter(c) || IsDigit(c) || c == '%';
}

/// The sample programs write only the language's own words in capitals.
bool IsName(const std::string& token) {
    // A name written wholly in capitals, such as N, therefore counts as a word of the language.
    // The token must not be empty.
    return IsLetter(token.front()) && token != UpperCase(token);
}

/// Words and single characters, without the comments.
Tokens TokensOf(std::string_view source) {
    Tokens tokens;
    while (!source.empty()) {
        // For an unclosed comment find gives npos, which is not below the size, so its text is cut
        // into tokens like any other.
        if (const size_t end = source.starts_with("(*") ? source.find("*)") : 0;
            end != 0 && end < source.size()) {
            source.remove_prefix(end + 2);
            continue;
        }
        const auto word = std::find_if_not(source.begin(), source.end(), IsWordCharacter) - source.begin();
        // Takes at least one character, or the loop would not end. "x := 1" gives six tokens,
        // blanks included, which is why joining them with nothing between restores the text.
        tokens.emplace_back(source.substr(0, std::max<size_t>(word, 1)));
        source.remove_prefix(tokens.back().size());
    }
    return tokens;
}

std::string Exchanged(const std::string& token, std::string_view source, Random& random) {
    if (IsDigit(token.front()) || IsName(token)) {
        // The pattern "$" may draw the very name it replaces, so the result can equal the token.
        const std::string_view sameKind = IsName(token) ? "$" : "#";
        return FilledIn(OneIn(3, random) ? AnyOf(Operands, random) : sameKind, source, random);
    }
    for (const std::string_view family : Families) {
        // The blanks on both sides allow only whole members to match: OR is not found inside FOR.
        if (family.find(" " + token + " ") != std::string_view::npos) {
            const Tokens members = Split(Trim(family), " ");
            return AnyOf(members, random);
        }
    }
    return token;
}

std::string WithTokenExchanged(std::string_view source, Random& random) {
    constexpr int Attempts = 20;
    Tokens tokens = TokensOf(source);
    // Blanks and many other tokens have no substitute and come back unchanged, so several draws
    // may be needed. After the last one the text is returned without an exchange.
    for (int attempt = 0; attempt < Attempts && !tokens.empty(); ++attempt) {
        std::string& token = AnyOf(tokens, random);
        if (const std::string old = std::exchange(token, Exchanged(token, source, random)); old != token)
            break;
    }
    return Join(tokens, "");
}

std::string WithLineChanged(std::string_view source, Random& random) {
    // Split gives at least one line even for an empty source, so AnyOf has something to choose
    // from.
    Tokens lines = Split(Join(TokensOf(source), ""), "\n");
    std::string& line = AnyOf(lines, random);
    // Both may be the same line; then the swap changes nothing, and case 2 doubles the line.
    std::string& other = AnyOf(lines, random);
    switch (random() % 6) {
    // Removes every line with this text, not only the chosen one. The copy is needed because line
    // refers into the list that is being changed.
    case 0: std::erase(lines, std::string(line)); break;
    case 1: std::swap(line, other); break;
    case 2: line = other + "\n" + line; break;
    case 3: line = FilledIn(AnyOf(Headings, random), source, random) + "\n" + line; break;
    // Takes both 4 and 5, so a statement is added about twice as often as a heading.
    default: line = FilledIn(AnyOf(Statements, random), source, random) + "\n" + line;
    }
    return Join(lines, "\n");
}

} // namespace

std::string MutatedProgram(std::string_view source, Random& random) {
    return OneIn(4, random) ? WithTokenExchanged(source, random) : WithLineChanged(source, random);
}

std::string WithTokensRepeated(std::string_view source, Random& random) {
    constexpr size_t LongestRun = 16;
    constexpr size_t MostRepeats = 1200;
    Tokens tokens = TokensOf(source);
    if (tokens.empty())
        return {};
    const size_t first = random() % tokens.size();
    // Stays within the list: with 10 tokens and first at 8, at most 2 are taken.
    const size_t length = std::min(1 + random() % LongestRun, tokens.size() - first);
    // The line end keeps the last word of one copy from fusing with the first word of the next.
    const std::string run = Join(Tokens(&tokens[first], &tokens[first] + length), "") + "\n";
    for (size_t repeats = random() % MostRepeats; repeats > 0; --repeats)
        tokens[first].insert(0, run);
    return Join(tokens, "");
}

std::string FilledIn(std::string_view pattern, std::string_view source, Random& random) {
    // The source is cut up only if the pattern asks for a name. Repeated names stay in the list,
    // so a frequent one is drawn more often.
    Tokens names = pattern.find('$') == std::string_view::npos ? Tokens() : TokensOf(source);
    std::erase_if(names, [](const std::string& token) { return !IsName(token); });
    std::string text;
    for (const char c : pattern) {
        // Each $ draws anew, so "$ := $ + 1;" may become "n := k + 1;". If the source has no
        // names, the $ itself stays in the text.
        if (c == '$' && !names.empty())
            text += AnyOf(names, random);
        else if (c == '#')
            text += AnyNumber(random);
        else
            text += c;
    }
    return text;
}

} // namespace vorlan::fuzz
