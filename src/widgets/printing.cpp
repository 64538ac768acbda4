#include "widgets/printing.h"

#include "platform/error.h"

#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace vorlan {
namespace {

/// A size in the screen's pixels means nothing on paper.
QFont SizedInPoints(QFont font) {
    font.setPointSizeF(QFontInfo(font).pointSizeF());
    return font;
}

} // namespace

void PrintDocument(QWidget* parent, QTextDocument& document, const QString& jobTitle) {
    QPrinter printer;
    // The dialog proposes a file of this name, in which a menu caption's "&" has no place.
    printer.setDocName(QString(jobTitle).remove(u'&'));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    if (dialog.exec() != QDialog::Accepted)
        return;

    printer.setDocName(jobTitle);
    document.setDefaultFont(SizedInPoints(document.defaultFont()));
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw Error("Printing failed");
}

} // namespace vorlan
