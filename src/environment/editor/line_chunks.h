// Qt lays out and draws a block of a document as a whole, so a line of many thousands of characters would
// hold up the window at every step. Such a line is shown in chunks, each a block of its own that is marked as
// continuing the line before it; the ends of the chunks are no characters of the text. Lines of programs that
// people write are far shorter, and stay one block each.
#pragma once

#include <QString>
#include <QTextBlock>

class QPlainTextEdit;
class QTextDocument;

namespace vorlan {

/// Shows the text in the editor, its long lines in chunks; gives whether any line was cut. Its undo history
/// is emptied.
bool ShowInChunks(QPlainTextEdit& editor, const QString& text);

bool ContinuesLine(const QTextBlock& block);
/// The first and the last block of the line that the block belongs to.
QTextBlock LineHead(QTextBlock block);
QTextBlock LineTail(QTextBlock block);

/// The text between two positions of the document, with "\n" for each line end.
QString TextBetween(const QTextDocument& document, int from, int to);

} // namespace vorlan
