#include "environment/editor/colour_overlay.h"

#include "widgets/colours.h"

#include <QTextDocument>

#include <algorithm>

namespace vorlan {
namespace {

QTextCharFormat Format(const QColor& colour, QFont::Weight weight) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(weight);
    return format;
}

QTextCharFormat FormatOf(TextStyle style) {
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

} // namespace

ColourOverlay::ColourOverlay(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(document)), styles_(document->characterCount()) {
    // Connected first, so that the styles have followed an edit before the changed lines are drawn anew.
    connect(document, &QTextDocument::contentsChange, this, &ColourOverlay::FollowEdit);
    setDocument(document);
}

void ColourOverlay::ColourAll() {
    ColourSyntax(document()->toRawText(), styles_);
    rehighlight();
}

void ColourOverlay::ColourLine(const QTextBlock& line) {
    ColourSyntax(line.text(), StylesOf(line));
    rehighlightBlock(line);
}

void ColourOverlay::ClearAll() {
    styles_.assign(document()->characterCount(), TextStyle::plain);
    rehighlight();
}

void ColourOverlay::ClearLine(const QTextBlock& line) {
    const std::span<TextStyle> styles = StylesOf(line);
    std::fill(styles.begin(), styles.end(), TextStyle::plain);
    rehighlightBlock(line);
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

// Qt may report more characters than have changed, so only the change in length is relied on.
void ColourOverlay::FollowEdit(int position, int removed, int added) {
    const auto place = styles_.begin() + std::min<size_t>(position, styles_.size());
    if (added > removed)
        styles_.insert(place, added - removed,
                       place == styles_.begin() ? TextStyle::plain : TextStyle(place[-1]));
    else
        styles_.erase(place, place + std::min<ptrdiff_t>(removed - added, styles_.end() - place));
    styles_.resize(document()->characterCount());
}

std::span<TextStyle> ColourOverlay::StylesOf(const QTextBlock& line) {
    styles_.resize(document()->characterCount());
    return std::span(styles_).subspan(line.position(), line.length());
}

} // namespace vorlan
