// Printing through the print dialog, which also offers a PDF file.
#pragma once

class QString;
class QTextDocument;
class QWidget;

namespace vorlan {

/// Does nothing when the user cancels the dialog. Raises Error when the job fails.
void PrintDocument(QWidget* parent, QTextDocument& document, const QString& jobTitle);

} // namespace vorlan
