/*
 * Moves text between the editor and its file, and keeps the file name, the modified flag and the
 * remembered encoding in step. New and Open first pass through MayDropText and then StartEditing,
 * which also clears what the previous program left in the session. Save and Save As meet in
 * WriteTo. An empty path_ means that the text has no file yet, which turns Save into Save As.
 */
#include "environment/commands/source_file_commands.h"

#include "environment/main_window.h"
#include "environment/output_form.h"
#include "platform/error.h"
#include "platform/saved_file.h"
#include "widgets/boxes.h"
#include "widgets/file_chooser.h"
#include "widgets/printing.h"
#include "widgets/text_conversion.h"

#include <QFileInfo>

#include <filesystem>

namespace vorlan {
namespace {

std::vector<FileType> TypesToOpen() {
    return {{"Vorlan 2.0 Files", ".vln"}, {"Input Text Files", ".in"}, {"Text Files", ".txt"}};
}

std::vector<FileType> TypesToSave() {
    return {{"Vorlan 2.0 Files", ".vln"}, {"Input Files", ".in"}, {"Text Files", ".txt"}};
}

// Keeps a name that already ends in one of the savable extensions, in either case, and otherwise
// adds the selected one. With .vln selected, "prog.TXT" stays, "prog" becomes "prog.vln" and
// "prog.dat" becomes "prog.dat.vln".
QString WithExtension(const QString& name, const FileType& selected) {
    for (const FileType& type : TypesToSave()) {
        if (name.endsWith(type.extension, Qt::CaseInsensitive))
            return name;
    }
    return name + selected.extension;
}

} // namespace

SourceFileCommands::SourceFileCommands(Session& session, TVorlan& window, TResult& form, FileChooser& chooser)
    : session_(session), window_(window), form_(form), chooser_(chooser) {
    MainMenu& menu = window.Menu();
    menu.On(menu.mcNew, [this] { mcNewClick(); });
    menu.On(menu.mcOpen, [this] { mcOpenClick(); });
    menu.On(menu.mcSave, [this] { mcSaveClick(); });
    menu.On(menu.mcSaveAs, [this] { mcSaveAsClick(); });
    menu.On(menu.mcPrintSource, [this] { mcPrintSourceClick(); });
    SetPath({});
}

bool SourceFileCommands::MayDropText(const QString& question) {
    if (!window_.Editor().document()->isModified())
        return true;
    const Answer answer = AskYesNoCancel(&window_, question);
    // Yes gives the result of the saving, so cancelling the file dialog also keeps the text. No
    // gives true, and Cancel gives false.
    return answer == Answer::Yes ? mcSaveClick() : answer == Answer::No;
}

std::string SourceFileCommands::TextToCompile() const {
    return CompilerBytes(window_.Editor().Text());
}

void SourceFileCommands::NoteWritten(const QString& path) {
    std::error_code unknown;
    // Compares the files themselves, not the spelling of their paths, so a link or a relative name
    // also matches. With the error code argument, a file that cannot be found gives false instead
    // of an exception.
    if (!path_.isEmpty() && std::filesystem::equivalent(ToPath(path_), ToPath(path), unknown))
        window_.Editor().document()->setModified(true);
}

void SourceFileCommands::mcNewClick() {
    if (MayDropText("The text has changed. Save changes?"))
        StartEditing({}, {});
}

void SourceFileCommands::mcOpenClick() {
    if (!MayDropText("The text has been changed. Save changes?"))
        return;
    if (const auto path = chooser_.AskFileToOpen("OpenDialog1", TypesToOpen())) {
        // The file is read before anything is replaced, so a failed read leaves the present text
        // and path in place.
        const std::string bytes = NamingFile("open", ToPath(*path), [&] { return ReadFile(ToPath(*path)); });
        StartEditing(DecodeSource(bytes), *path);
    }
}

bool SourceFileCommands::mcSaveClick() {
    if (path_.isEmpty())
        return mcSaveAsClick();
    WriteTo(path_);
    return true;
}

bool SourceFileCommands::mcSaveAsClick() {
    // An empty text counts as saved without a question, so MayDropText lets the caller go on.
    if (window_.Editor().IsEmpty())
        return true;
    const auto path = chooser_.AskFileToSave("SaveDialog1", TypesToSave(), WithExtension, path_);
    if (path)
        WriteTo(*path);
    return path.has_value();
}

void SourceFileCommands::mcPrintSourceClick() {
    if (window_.Editor().IsEmpty())
        throw Error("Must edit a program first!");
    PrintDocument(&window_, *window_.Editor().PrintableCopy(), QFileInfo(CurrentFileName()).fileName(),
                  [this](const QString& path) { NoteWritten(path); });
}

// Callers must have settled the fate of the old text first, because this replaces it without
// asking.
void SourceFileCommands::StartEditing(const SourceText& source, const QString& path) {
    session_.command.CommandCode = Command::cmdNone;
    session_.files.ForgetInputFile();
    window_.Menu().SetMenuState(MenuState::msEditing);
    window_.HideErrorPane();
    form_.Clear();

    window_.Editor().Load(source.text);
    file_ = source;
    SetPath(path);
    window_.FocusEditor();
}

void SourceFileCommands::WriteTo(const QString& path) {
    // Encodes on the basis of file_, the form in which the text was read or last written. The
    // fields and the modified flag change only after SaveSafely has returned: when it raises, the
    // text still counts as modified and keeps its old path.
    const SourceText written = EncodeSource(file_, window_.Editor().Text());
    NamingFile("save", ToPath(path), [&] { SaveSafely(ToPath(path), written.bytes); });
    file_ = written;
    window_.Editor().document()->setModified(false);
    SetPath(path);
}

void SourceFileCommands::SetPath(const QString& path) {
    path_ = path;
    window_.ShowFileName(CurrentFileName());
}

QString SourceFileCommands::CurrentFileName() const {
    return path_.isEmpty() ? "Untitled" : path_;
}

} // namespace vorlan
