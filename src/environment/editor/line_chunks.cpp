#include "environment/editor/line_chunks.h"

#include "widgets/text_conversion.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vorlan {
namespace {

constexpr int ContinuesProperty = QTextFormat::UserProperty + 1;

/// Where the chunk that begins at the start should end.
qsizetype ChunkEnd(QStringView line, qsizetype start) {
    const qsizetype limit = start + LongestChunk;
    const qsizetype blank = line.sliced(start, LongestChunk).lastIndexOf(u' ');
    if (blank >= LongestChunk / 2)
        return start + blank + 1;
    // A character of two code units stays whole.
    return line[limit].isLowSurrogate() ? limit - 1 : limit;
}

} // namespace

ChunkdText CutLongLines(QStringView text) {
    ChunkdText chunkd;
    chunkd.shown.reserve(text.size());
    int block = 0;
    for (qsizetype start = 0;; ++block) {
        const qsizetype lineEnd = text.indexOf(u'\n', start);
        const QStringView line = text.sliced(start, (lineEnd < 0 ? text.size() : lineEnd) - start);
        qsizetype chunk = 0;
        while (line.size() - chunk > LongestChunk) {
            const qsizetype end = ChunkEnd(line, chunk);
            chunkd.shown += line.sliced(chunk, end - chunk);
            chunkd.shown += u'\n';
            chunkd.continuations.push_back(++block);
            chunk = end;
        }
        chunkd.shown += line.sliced(chunk);
        if (lineEnd < 0)
            return chunkd;
        chunkd.shown += u'\n';
        start = lineEnd + 1;
    }
}

void MarkContinuations(QTextDocument& document, const std::vector<int>& continuations) {
    document.setUndoRedoEnabled(false);
    QTextBlockFormat continuing;
    continuing.setProperty(ContinuesProperty, true);
    for (const int block : continuations)
        QTextCursor(document.findBlockByNumber(block)).setBlockFormat(continuing);
    document.setUndoRedoEnabled(true);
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
        const qsizetype join = block.position() - 1 - from;
        text += QStringView(selected).sliced(done, join - done);
        done = join + 1;
    }
    text += QStringView(selected).sliced(done);
    return WithNewlines(text);
}

} // namespace vorlan
