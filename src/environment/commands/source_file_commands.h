// The commands that tie the editor to a file: New, Open, Save, Save As and Print Source.
#pragma once

#include "environment/editor/source_text.h"

namespace vorlan {

class FileChooser;
class TResult;
class TVorlan;
struct Session;

class SourceFileCommands {
public:
    SourceFileCommands(Session& session, TVorlan& window, TResult& form, FileChooser& chooser);

    /// Asks the question when the text is modified, and saves it if the user wants that. False when the
    /// text must stay: the user has cancelled the question or the saving. Raises when the saving fails.
    bool MayDropText(const QString& question);

    /// The editor's text without a byte order mark, in the machine's character set, Latin-1, so that each
    /// character of a string or a CHAR is one byte, whatever the file holds. A text that has characters
    /// beyond that set goes as UTF-8.
    std::string TextToCompile() const;

    /// Another command has written, or tried to write, the file. When that is the file that the editor holds,
    /// under whatever name, the editor's text counts as changed, so that Exit, New and Open ask before
    /// dropping it.
    void NoteWritten(const QString& path);

private:
    void mcNewClick();
    void mcOpenClick();
    // Both give false when the user cancels.
    bool mcSaveClick();
    bool mcSaveAsClick();
    void mcPrintSourceClick();

    void StartEditing(const SourceText& source, const QString& path);
    void WriteTo(const QString& path);
    void SetPath(const QString& path);
    QString CurrentFileName() const;

    Session& session_;
    TVorlan& window_;
    TResult& form_;
    FileChooser& chooser_;
    QString path_;    // empty while the text has no file
    SourceText file_; // as the file holds it: read, or last written
};

} // namespace vorlan
