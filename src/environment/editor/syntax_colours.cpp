/*
 * Gives each character of a text its style in four passes over the same span: symbols, known
 * words, strings, comments. A later pass paints over an earlier one, so the order of the calls in
 * ColourSyntax decides which style wins, and a comment keeps its colour over the words inside it.
 * The span needs an entry for every character of the text.
 */
#include "environment/editor/syntax_colours.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace vorlan {
namespace {

constexpr QStringView Symbols = u"#$()*,./:;[]{}<>-=+'_@?";

// The words are in lower case because ColourWords lowers the text before it looks. The lists are
// split at single spaces, so the space before a line break matters: without it "to" and "downto"
// would become one word.
QHash<QString, TextStyle> MakeWordStyles() {
    QHash<QString, TextStyle> styles;
    const auto add = [&](TextStyle style, const QString& words) {
        for (const QString& word : words.split(u' '))
            styles.insert(word, style);
    };
    add(TextStyle::reservedWord, "const type var function procedure array of program record begin end do to "
                                 "downto true false with if then else repeat until while for case");
    add(TextStyle::standardName,
        "div mod and or not abs sqr odd chr ord succ pred round trunc sin cos exp ln "
        "sqrt arctan read readln write writeln new dispose duration %seqoff %seqon "
        "lock unlock %self %myid seqtime clock");
    add(TextStyle::typeName, "integer real boolean char channel spinlock");
    add(TextStyle::parallelWord, "architecture forall grouping fork join port shared line ring mesh2 torus "
                                 "mesh3 hypercube fullconnect");
    return styles;
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

void Paint(std::span<TextStyle> styles, qsizetype start, qsizetype end, TextStyle style) {
    std::fill(styles.begin() + start, styles.begin() + end, style);
}

void ColourSymbols(QStringView text, std::span<TextStyle> styles) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Symbols.contains(text[i]))
            styles[i] = TextStyle::symbol;
    }
}

void ColourWords(QStringView text, std::span<TextStyle> styles) {
    static const QHash<QString, TextStyle> WordStyles = MakeWordStyles();
    const auto colourIfKnown = [&](qsizetype start, qsizetype end) {
        const auto word = WordStyles.find(text.sliced(start, end - start).toString().toLower());
        if (word != WordStyles.end())
            Paint(styles, start, end, *word);
    };
    for (qsizetype start = 0; start < text.size(); ++start) {
        if (!IsWordCharacter(text[start]))
            continue;
        const qsizetype end =
            std::find_if_not(text.begin() + start, text.end(), IsWordCharacter) - text.begin();
        colourIfKnown(start, end);
        // The % is no word character, so the first look at "%self" tries "self", which is unknown;
        // this second look takes in the % and paints all five characters.
        if (start > 0 && text[start - 1] == u'%')
            colourIfKnown(start - 1, end);
        start = end;
    }
}

/// The close is looked for from the opening's second character on, so "(*)" is a whole comment.
void ColourEnclosed(QStringView text, std::span<TextStyle> styles, QStringView opening, QStringView closing,
                    TextStyle style) {
    for (qsizetype start = text.indexOf(opening); start >= 0;) {
        const qsizetype close = text.indexOf(closing, start + 1);
        // An opening without a close paints nothing more, and the rest keeps what the earlier
        // passes gave it.
        if (close < 0)
            return;
        Paint(styles, start, close + closing.size(), style);
        // Going on behind the close keeps a closing quote from opening the next string: in 'a'+'b'
        // the search resumes at 3 and finds the quote at 4.
        start = text.indexOf(opening, close + 1);
    }
}

} // namespace

void ColourSyntax(QStringView text, std::span<TextStyle> styles) {
    ColourSymbols(text, styles);
    ColourWords(text, styles);
    ColourEnclosed(text, styles, u"'", u"'", TextStyle::stringLiteral);
    ColourEnclosed(text, styles, u"(*", u"*)", TextStyle::comment);
}

} // namespace vorlan
