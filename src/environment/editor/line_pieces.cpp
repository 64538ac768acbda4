/*
 * Splits long lines into pieces for display, marks the blocks that continue a line, and finds or
 * reassembles whole lines from those marks. CutLongLines works on plain text alone; its block
 * numbers fit a document once the shown text is in it, so MarkContinuations has to come after that
 * and before edits shift the blocks. The remaining functions read the marks back from the
 * document.
 */
#include "environment/editor/line_pieces.h"

#include "widgets/text_conversion.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vorlan {
namespace {

constexpr int ContinuesProperty = QTextFormat::UserProperty + 1;

/// Where the piece that begins at the start should end.
qsizetype PieceEnd(QStringView line, qsizetype start) {
    const qsizetype limit = start + LongestPiece;
    // A blank in the first half is passed over, since breaking there would leave a short piece.
    // The blank that is used stays at the end of its piece, so no character is lost.
    const qsizetype blank = line.sliced(start, LongestPiece).lastIndexOf(u' ');
    if (blank >= LongestPiece / 2)
        return start + blank + 1;
    // A character of two code units stays whole.
    return line[limit].isLowSurrogate() ? limit - 1 : limit;
}

} // namespace

PiecedText CutLongLines(QStringView text) {
    PiecedText pieced;
    pieced.shown.reserve(text.size());
    int block = 0;
    for (qsizetype start = 0;; ++block) {
        const qsizetype lineEnd = text.indexOf(u'\n', start);
        const QStringView line = text.sliced(start, (lineEnd < 0 ? text.size() : lineEnd) - start);
        qsizetype piece = 0;
        while (line.size() - piece > LongestPiece) {
            const qsizetype end = PieceEnd(line, piece);
            pieced.shown += line.sliced(piece, end - piece);
            pieced.shown += u'\n';
            // The number goes up before it is stored, so block 0 is never recorded and LineHead
            // has a place to stop.
            pieced.continuations.push_back(++block);
            piece = end;
        }
        pieced.shown += line.sliced(piece);
        if (lineEnd < 0)
            return pieced;
        pieced.shown += u'\n';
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
    // After the last block next() is invalid; its format is a default one without the property, so
    // the walk ends there.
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
