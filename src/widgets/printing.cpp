#include "widgets/printing.h"

#include "platform/error.h"
#include "platform/saved_file.h"
#include "widgets/form_style.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>

namespace vorlan {
namespace {

constexpr double SmallestPoints = 7;
/// QTextDocument::print leaves 2 cm on either side. A little more allows for the printer's own metrics.
constexpr double MarginsInPoints = 130;

/// Sized in points, as the screen's pixels mean nothing on paper, and made smaller if that keeps lines whole.
QFont FontForPaper(QTextDocument& document, const QPrinter& printer) {
    QFont font = document.defaultFont();
    const QFontInfo shown(font);
    const double textWidth = document.idealWidth() * shown.pointSizeF() / shown.pixelSize();
    const double room = printer.pageRect(QPrinter::Point).width() - MarginsInPoints;
    const double fitting = shown.pointSizeF() * room / textWidth;
    font.setPointSizeF(std::min(shown.pointSizeF(), std::max(fitting, SmallestPoints)));
    return font;
}

/// Qt does not notice when a PDF file cannot be written to its end, as on a full disk.
bool IsCutShort(const QString& pdfPath) {
    constexpr qint64 TailSize = 16;
    QFile file(pdfPath);
    if (!QFileInfo(pdfPath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    file.seek(std::max<qint64>(file.size() - TailSize, 0));
    return !file.readAll().contains("%%EOF");
}

void RefuseAllButFileOrNothing(const QString& path) {
    NamingFile("print to", ToPath(path), [&] { vorlan::RefuseAllButFileOrNothing(ToPath(path)); });
}

/// The toolkit's dialog opens the file chosen to print to before it asks whether to replace it, and the name
/// of a pipe would hold the whole program there until something read the pipe. Such a name is refused first,
/// and the dialog stays open for another.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        // The toolkit's own check of the fields, which opens the file, is made to come after this one.
        if (metaObject()->indexOfMethod(ToolkitCheck) < 0)
            return;
        for (QDialogButtonBox* buttons : findChildren<QDialogButtonBox*>()) {
            if (disconnect(buttons, SIGNAL(accepted()), this, nullptr))
                connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::CheckFileFirst);
        }
    }

private:
    static constexpr const char* ToolkitCheck = "_q_checkFields()";

    void CheckFileFirst() {
        // The toolkit's name of the field, which it enables only for printing to a file.
        const auto* fileName = findChild<QLineEdit*>("filename");
        const bool toFile = fileName && fileName->isEnabled() && !fileName->text().isEmpty();
        if (toFile && !Guarded(this, [&] { RefuseAllButFileOrNothing(fileName->text()); }))
            return;
        QMetaObject::invokeMethod(this, "_q_checkFields");
    }
};

} // namespace

void PrintDocument(QWidget* parent, QTextDocument& document, const QString& jobTitle,
                   const FileWritten& written) {
    QPrinter printer;
    // The dialog proposes a file of this name, in which a menu caption's "&" has no place.
    printer.setDocName(QString(jobTitle).remove(u'&'));
    PrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrintDialog1");
    CutToScreen(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    printer.setDocName(jobTitle);
    // The name may have changed since the dialog looked at it.
    if (!printer.outputFileName().isEmpty())
        RefuseAllButFileOrNothing(printer.outputFileName());
    document.setDefaultFont(FontForPaper(document, printer));
    const auto noted = qScopeGuard([&] {
        if (!printer.outputFileName().isEmpty())
            written(printer.outputFileName());
    });
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error || IsCutShort(printer.outputFileName()))
        throw Error("Printing failed");
}

} // namespace vorlan
