// Qt lays out and draws a block of a document as a whole, so a line of many thousands of characters would
// hold up the window at every step. Such a line is shown in chunks, each a block of its own that is marked as
// continuing the line before it; the ends of the chunks are no characters of the text. Lines of programs that
// people write are far shorter, and stay one block each.
#pragma once

#include <QString>
#include <QTextBlock>

#include <vector>

class QTextDocument;

namespace vorlan {

/// No chunk is longer. A line is cut after a blank where there is one in the second half of a chunk.
constexpr qsizetype LongestChunk = 1000;

struct ChunkdText {
    /// The text with "\n" between its chunks.
    QString shown;
    /// The numbers of the blocks, counted from 0, that continue the line before them.
    std::vector<int> continuations;
};

ChunkdText CutLongLines(QStringView text);

/// Marks the blocks of a document that holds the shown text. Its undo history is emptied.
void MarkContinuations(QTextDocument& document, const std::vector<int>& continuations);

bool ContinuesLine(const QTextBlock& block);
/// The first and the last block of the line that the block belongs to.
QTextBlock LineHead(QTextBlock block);
QTextBlock LineTail(QTextBlock block);

/// The text between two positions of the document, with "\n" for each line end.
QString TextBetween(const QTextDocument& document, int from, int to);

} // namespace vorlan
