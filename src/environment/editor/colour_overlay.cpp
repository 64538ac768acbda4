#include "environment/editor/colour_overlay.h"

#include "environment/editor/line_chunks.h"
#include "widgets/colours.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <utility>

namespace vorlan {
namespace {

QTextCharFormat Format(const QColor& colour, QFont::Weight weight) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(weight);
    return format;
}

QTextCharFormat MakeFormat(TextStyle style) {
    switch (style) {
    case TextStyle::symbol: return Format(Green, QFont::Normal);
    case TextStyle::reservedWord: return Format(Navy, QFont::Bold);
    case TextStyle::standardName: return Format(Purple, QFont::Bold);
    case TextStyle::typeName: return Format(Teal, QFont::Bold);
    case TextStyle::parallelWord: return Format(Maroon, QFont::Bold);
    case TextStyle::stringLiteral: return Format(Olive, QFont::Normal);
    case TextStyle::comment: return Format(Gray, QFont::Normal);
    case TextStyle::plain: break;
    }
    return {};
}

/// Made once: a long text has many thousands of coloured chunks.
const QTextCharFormat& FormatOf(TextStyle style) {
    static const std::array<QTextCharFormat, static_cast<size_t>(TextStyle::comment) + 1> Formats = [] {
        std::array<QTextCharFormat, static_cast<size_t>(TextStyle::comment) + 1> formats;
        for (size_t each = 0; each < formats.size(); ++each)
            formats[each] = MakeFormat(static_cast<TextStyle>(each));
        return formats;
    }();
    return Formats[static_cast<size_t>(style)];
}

} // namespace

ColourOverlay::ColourOverlay(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(document)), text_(document->toRawText()),
      styles_(document->characterCount()) {
    // Connected first, so that the styles have followed an edit before the changed lines are drawn anew.
    connect(document, &QTextDocument::contentsChange, this, &ColourOverlay::FollowEdit);
    setDocument(document);
}

void ColourOverlay::ColourAll() {
    ColourBlocks(document()->begin(), document()->lastBlock());
    rehighlight();
}

void ColourOverlay::ColourLine(const QTextBlock& head, const QTextBlock& tail) {
    ColourBlocks(head, tail);
    Rehighlight(head, tail);
}

// The chunks of a line are coloured as the line that they are: the ends between them are left out of the text
// that is coloured, and each takes the style of the character before it.
void ColourOverlay::ColourBlocks(const QTextBlock& first, const QTextBlock& last) {
    StylesOf(first);
    QString text;
    std::vector<TextStyle> styles;
    std::vector<size_t> joins; // the places in the styles where a chunk ended
    for (QTextBlock block = first;; block = block.next()) {
        if (block != first) {
            if (ContinuesLine(block)) {
                joins.push_back(styles.size());
            } else {
                text += u'\n';
                styles.push_back(styles_[block.position() - 1]);
            }
        }
        text += block.text();
        const auto own = styles_.begin() + block.position();
        styles.insert(styles.end(), own, own + block.text().size());
        if (block == last)
            break;
    }
    ColourSyntax(text, styles);

    auto place = styles_.begin() + first.position();
    auto done = styles.begin();
    for (const size_t join : joins) {
        place = std::copy(done, styles.begin() + static_cast<qsizetype>(join), place);
        done = styles.begin() + static_cast<qsizetype>(join);
        *place++ = done == styles.begin() ? TextStyle::plain : done[-1];
    }
    std::copy(done, styles.end(), place);
}

// Each block that is drawn anew by itself is laid out anew by itself, which costs more than drawing all.
void ColourOverlay::Rehighlight(const QTextBlock& first, const QTextBlock& last) {
    if (first == last)
        rehighlightBlock(first);
    else
        rehighlight();
}

void ColourOverlay::ClearAll() {
    text_ = document()->toRawText();
    styles_.assign(document()->characterCount(), TextStyle::plain);
    rehighlight();
}

void ColourOverlay::ClearLine(const QTextBlock& head, const QTextBlock& tail) {
    StylesOf(head);
    std::fill(styles_.begin() + head.position(), styles_.begin() + tail.position() + tail.length(),
              TextStyle::plain);
    Rehighlight(head, tail);
}

void ColourOverlay::highlightBlock(const QString& text) {
    const std::span<TextStyle> styles = StylesOf(currentBlock()).first(text.size());
    for (auto start = styles.begin(); start != styles.end();) {
        const auto end = std::find_if(start, styles.end(), [&](TextStyle style) { return style != *start; });
        if (*start != TextStyle::plain)
            setFormat(start - styles.begin(), end - start, FormatOf(*start));
        start = end;
    }
}

// Qt may report more characters than have changed, so those that are the same at either end keep their
// styles.
void ColourOverlay::FollowEdit(int position, int removed, int added) {
    // Colouring and marking report their blocks as changed, and leave the text as it was: looking at those
    // characters alone is quicker than looking at the whole text again.
    if (removed == added && position + added <= text_.size()) {
        QTextCursor range(document());
        range.setPosition(position);
        range.setPosition(std::min(position + added, document()->characterCount() - 1),
                          QTextCursor::KeepAnchor);
        if (QStringView(text_).sliced(position, added) == range.selectedText())
            return;
    }
    const QString oldText = std::exchange(text_, document()->toRawText());
    const qsizetype tailBefore = std::max<qsizetype>(oldText.size() - position - removed, 0);
    const qsizetype tailAfter = std::max<qsizetype>(text_.size() - position - added, 0);
    const qsizetype shorter = std::min(oldText.size(), text_.size());

    qsizetype head = std::min<qsizetype>(position, shorter);
    qsizetype tail = std::min({tailBefore, tailAfter, shorter - head});
    while (head + tail < shorter && oldText[head] == text_.at(head))
        ++head;
    while (head + tail < shorter && oldText.rbegin()[tail] == text_.crbegin()[tail])
        ++tail;

    const TextStyle styleOfPlace = head > 0 ? styles_[head - 1] : TextStyle::plain;
    const auto place = styles_.erase(styles_.begin() + head, styles_.begin() + oldText.size() - tail);
    styles_.insert(place, text_.size() - tail - head, styleOfPlace);
}

std::span<TextStyle> ColourOverlay::StylesOf(const QTextBlock& line) {
    styles_.resize(std::max<size_t>(styles_.size(), document()->characterCount()));
    return std::span(styles_).subspan(line.position(), line.length());
}

} // namespace vorlan
