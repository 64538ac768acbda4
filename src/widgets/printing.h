// Printing through the print dialog, which also offers a PDF file.
#pragma once

#include <functional>

class QString;
class QTextDocument;
class QWidget;

namespace vorlan {

/// Called with the name of the file that a job has gone to, after the job, whether it succeeded or not.
using FileWritten = std::function<void(const QString& path)>;

/// Does nothing when the user cancels the dialog. Raises Error when the job fails. A file to print to whose
/// name is anything but a file or nothing, such as a pipe, is refused in the dialog, and raises FileError if
/// it becomes one after.
void PrintDocument(QWidget* parent, QTextDocument& document, const QString& jobTitle,
                   const FileWritten& written);

} // namespace vorlan
