// The commands about the output form's text: the three textual results, saving and printing.
#pragma once

#include <QString>

#include <string_view>

namespace vorlan {

class FileChooser;
class SourceFileCommands;
class TResult;
class TVorlan;
struct WorkFiles;

class OutputCommands {
public:
    /// The source commands learn of every file that is written here.
    OutputCommands(const WorkFiles& files, TVorlan& window, TResult& form, FileChooser& chooser,
                   SourceFileCommands& sources);

    /// Shows the form for the output of a run, and names the save and print commands after it.
    void ShowRunOutput();
    /// Keeps the form's text as the log.
    void WriteLog();

private:
    struct Captions;

    void SetCaptions(const Captions& captions);
    void ShowResult(const Captions& captions, std::string_view fileName);
    void mcSaveAsOutClick();
    void mcPrintLogClick();

    const WorkFiles& files_;
    TVorlan& window_;
    TResult& form_;
    FileChooser& chooser_;
    SourceFileCommands& sources_;
    /// The dialog proposes the name that the text was last saved under.
    QString savedPath_;
};

} // namespace vorlan
