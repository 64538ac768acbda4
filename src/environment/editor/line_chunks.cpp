/*
 * Cuts a line longer than 1000 characters into several blocks when a text is put into an editor,
 * and joins them again when text is read out. A block format property on the second and later
 * chunks is the sole record of the cuts, so finding a line's ends and reading its text both depend
 * on it. ShowInChunks replaces the whole text and its marks together.
 */
#include "environment/editor/line_chunks.h"

#include "widgets/text_conversion.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace vorlan {
namespace {

/// No chunk is longer. A line is cut after a blank where there is one in the second half of a chunk.
constexpr qsizetype LongestChunk = 1000;

struct ChunkedText {
    /// The text with "\n" between its chunks.
    QString shown;
    /// The numbers of the blocks, counted from 0, that continue the line before them.
    std::vector<int> continuations;
};

constexpr int ContinuesProperty = QTextFormat::UserProperty + 1;

/// Where the chunk that begins at the start should end.
qsizetype ChunkEnd(QStringView line, qsizetype start) {
    // Needs more than LongestChunk characters after the start; otherwise the slice and line[limit]
    // would reach past the end.
    const qsizetype limit = start + LongestChunk;
    const qsizetype blank = line.sliced(start, LongestChunk).lastIndexOf(u' ');
    if (blank >= LongestChunk / 2)
        return start + blank + 1;
    // A character of two code units stays whole.
    return line[limit].isLowSurrogate() ? limit - 1 : limit;
}

ChunkedText CutLongLines(QStringView text) {
    ChunkedText chunked;
    chunked.shown.reserve(text.size());
    int block = 0;
    for (qsizetype start = 0;; ++block) {
        const qsizetype lineEnd = text.indexOf(u'\n', start);
        const QStringView line = text.sliced(start, (lineEnd < 0 ? text.size() : lineEnd) - start);
        qsizetype chunk = 0;
        while (line.size() - chunk > LongestChunk) {
            const qsizetype end = ChunkEnd(line, chunk);
            chunked.shown += line.sliced(chunk, end - chunk);
            chunked.shown += u'\n';
            // A line of 2500 characters without blanks at the top of the text becomes blocks 0, 1
            // and 2 of 1000, 1000 and 500 characters, and 1 and 2 are recorded here.
            chunked.continuations.push_back(++block);
            chunk = end;
        }
        chunked.shown += line.sliced(chunk);
        if (lineEnd < 0)
            return chunked;
        chunked.shown += u'\n';
        start = lineEnd + 1;
    }
}

} // namespace

bool ShowInChunks(QPlainTextEdit& editor, const QString& text) {
    const ChunkedText chunked = CutLongLines(text);
    editor.setPlainText(chunked.shown);
    QTextDocument& document = *editor.document();
    // Switching undo off drops the history and keeps the marks from becoming steps that could be
    // undone.
    document.setUndoRedoEnabled(false);
    QTextBlockFormat continuing;
    continuing.setProperty(ContinuesProperty, true);
    for (const int block : chunked.continuations)
        QTextCursor(document.findBlockByNumber(block)).setBlockFormat(continuing);
    document.setUndoRedoEnabled(true);
    return !chunked.continuations.empty();
}

bool ContinuesLine(const QTextBlock& block) {
    return block.blockFormat().boolProperty(ContinuesProperty);
}

QTextBlock LineHead(QTextBlock block) {
    while (ContinuesLine(block))
        block = block.previous();
    return block;
}

QTextBlock LineTail(QTextBlock block) {
    while (ContinuesLine(block.next()))
        block = block.next();
    return block;
}

QString TextBetween(const QTextDocument& document, int from, int to) {
    QTextCursor range(const_cast<QTextDocument*>(&document));
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    const QString selected = range.selectedText();

    QString text;
    text.reserve(selected.size());
    qsizetype done = 0;
    for (QTextBlock block = document.findBlock(from).next(); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (!ContinuesLine(block))
            continue;
        // A block starts one position after the separator before it. With from at 0 and a first
        // chunk of 1000 characters, the next block is at 1001, so the join is at 1000 and copying
        // resumes at 1001.
        const qsizetype join = block.position() - 1 - from;
        text += QStringView(selected).sliced(done, join - done);
        done = join + 1;
    }
    text += QStringView(selected).sliced(done);
    return WithNewlines(text);
}

} // namespace vorlan
