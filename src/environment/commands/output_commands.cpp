/*
 * Shows the result files of a run in one output form, and saves or prints what the form holds.
 * Because the form is shared, its title and the texts of the save and print items change together
 * with its contents. WriteLog puts the form's text into a file in the temporary folder, from which
 * the log item reads it back.
 */
#include "environment/commands/output_commands.h"

#include "environment/commands/source_file_commands.h"
#include "environment/main_window.h"
#include "environment/output_form.h"
#include "platform/error.h"
#include "platform/saved_file.h"
#include "simulator/work_files.h"
#include "widgets/file_chooser.h"
#include "widgets/printing.h"
#include "widgets/rich_text.h"
#include "widgets/text_conversion.h"

#include <QScopeGuard>

namespace vorlan {

// These point to text that is not copied; the callers pass string literals, which last for the
// whole program.
struct OutputCommands::Captions {
    const char* form;
    const char* saveItem;
    const char* printItem;
};

OutputCommands::OutputCommands(const WorkFiles& files, TVorlan& window, TResult& form, FileChooser& chooser,
                               SourceFileCommands& sources)
    : files_(files), window_(window), form_(form), chooser_(chooser), sources_(sources) {
    MainMenu& menu = window.Menu();
    menu.On(menu.mcGraph, [this] {
        ShowResult({"Processor Utilization", "Sa&ve Graph As", "Performance &Graph"}, GraphFileName);
    });
    menu.On(menu.mcLog, [this] {
        ShowResult({"Log File Contents", "Sa&ve Log File As", "&Log File"}, OutFileName);
    });
    menu.On(menu.mcProgOut, [this] {
        ShowResult({"Program Output", "Sa&ve Program Output As", "Program &Output"}, ResFileName);
    });
    menu.On(menu.mcSaveAsOut, [this] { mcSaveAsOutClick(); });
    menu.On(menu.mcPrintLog, [this] { mcPrintLogClick(); });

    // With no form on screen there is nothing to save or print, so both items go off when it is
    // closed.
    QObject::connect(&form, &ToolWindow::Closed, &menu, [&menu] {
        menu.Switch(menu.mcSaveAsOut, false);
        menu.Switch(menu.mcPrintLog, false);
    });
}

void OutputCommands::ShowRunOutput() {
    SetCaptions({"Execution and Output Form", "Sa&ve Log File As", "&Log File"});
    form_.ShowAtOnce();
}

void OutputCommands::WriteLog() {
    WriteFile(files_.InTempDir(OutFileName), WriteRichText(form_.Text()));
}

void OutputCommands::SetCaptions(const Captions& captions) {
    form_.setWindowTitle(captions.form);
    window_.Menu().mcSaveAsOut->setText(captions.saveItem);
    window_.Menu().mcPrintLog->setText(captions.printItem);
}

// The file is read first, so that a failure does not leave the old text under a new caption.
void OutputCommands::ShowResult(const Captions& captions, std::string_view fileName) {
    const FileAt file = files_.InTempDir(fileName);
    std::string bytes;
    try {
        bytes = ReadFile(file);
    } catch (const FileError& failure) {
        throw failure.About("open", file.Shown());
    }
    SetCaptions(captions);
    // WriteLog stores the log as rich text; a file without that format is taken as plain text.
    form_.SetText(IsRichText(bytes) ? ReadRichText(bytes) : PlainTextOf(bytes));
    // A form already on screen keeps its menu state and is not presented again.
    if (!form_.isVisible()) {
        form_.Present();
        window_.Menu().SetMenuState(MenuState::msTextView);
    }
}

void OutputCommands::mcSaveAsOutClick() {
    // Taken before the dialog opens, so the file gets the text as it stood at the click.
    const QString text = form_.Text();
    if (text.isEmpty())
        return;
    // The test is case-sensitive: run becomes run.txt and run.txt stays as it is, but run.TXT
    // becomes run.TXT.txt.
    const auto withExtension = [](const QString& name, const FileType& type) {
        return name.endsWith(type.extension) ? name : name + type.extension;
    };
    const auto path =
        chooser_.AskFileToSave("SaveDialog2", {{"Text Files", ".txt"}}, withExtension, savedPath_);
    if (!path)
        return;
    // Remembered before the write, so the next dialog is given this path even if the save fails.
    savedPath_ = *path;
    // Also after a failure, as a file written in place may have changed part-way.
    const auto noted = qScopeGuard([&] { sources_.NoteWritten(*path); });
    NamingFile("save", ToPath(*path), [&] { SaveSafely(ToPath(*path), WriteRichText(text)); });
}

void OutputCommands::mcPrintLogClick() {
    QTextDocument document(form_.Text());
    if (document.isEmpty())
        throw Error("Execution and Output form is empty!");
    document.setDefaultFont(form_.TextFont());
    // The callback lets the source commands hear of a file that the printing has written, as they
    // do after a save.
    PrintDocument(&window_, document, window_.Menu().mcPrintLog->text(),
                  [this](const QString& path) { sources_.NoteWritten(path); });
}

} // namespace vorlan
