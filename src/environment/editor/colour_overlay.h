// Lays the syntax colours over a document without touching its text, its undo history or its modified mark.
// Nothing is coloured by typing: new text takes the style of the place where it is put.
#pragma once

#include "environment/editor/syntax_colours.h"

#include <QSyntaxHighlighter>

#include <vector>

namespace vorlan {

class ColourOverlay : public QSyntaxHighlighter {
public:
    explicit ColourOverlay(QTextDocument* document);

    void ColourAll();
    /// Colours the line, from its first block to its last, as if there were no others.
    void ColourLine(const QTextBlock& head, const QTextBlock& tail);
    void ClearAll();
    void ClearLine(const QTextBlock& head, const QTextBlock& tail);

protected:
    void highlightBlock(const QString& text) override;

private:
    void FollowEdit(int position, int removed, int added);
    void ColourBlocks(const QTextBlock& first, const QTextBlock& last);
    void Rehighlight(const QTextBlock& first, const QTextBlock& last);
    std::span<TextStyle> StylesOf(const QTextBlock& line);

    QString text_;                  // as it was after the last edit
    std::vector<TextStyle> styles_; // one for each character of the document
};

} // namespace vorlan
