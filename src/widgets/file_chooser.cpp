#include "widgets/file_chooser.h"

#include "platform/error.h"
#include "platform/saved_file.h"
#include "widgets/boxes.h"
#include "widgets/form_style.h"
#include "widgets/text_conversion.h"
#include "widgets/typed_name_dialog.h"

#include <QFileDialog>
#include <QSettings>

#include <algorithm>
#include <filesystem>

namespace vorlan {
namespace {

void Prepare(QFileDialog& dialog, const char* name, const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types)
        filters << QString("%1 (*%2)").arg(type.description, type.extension);
    dialog.setObjectName(name);
    dialog.setNameFilters(filters);
}

/// Qt's file dialogs write their history into a settings file of the toolkit's user settings. The program
/// keeps no settings file, so those settings are put under a name at which no folder can be made.
void KeepNoToolkitSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, "/dev/null");
}

size_t SelectedType(const QFileDialog& dialog) {
    return std::max<qsizetype>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()), 0);
}

/// A name that no save may write, such as that of a pipe, is refused before the question.
bool MayWrite(QWidget* parent, const QString& path) {
    NamingFile("save", ToPath(path), [&] { RefuseAllButFileOrNothing(ToPath(path)); });
    std::error_code unknown;
    return !std::filesystem::exists(std::filesystem::symlink_status(ToPath(path), unknown)) ||
           AskYesNo(parent, path + " already exists.\nDo you want to replace it?");
}

} // namespace

FileChooser::FileChooser(QWidget* parent, QString startFolder)
    : parent_(parent), folder_(std::move(startFolder)) {
    KeepNoToolkitSettings();
}

std::optional<QString> FileChooser::Ask(TypedNameDialog& dialog) {
    if (looks_) {
        dialog.setHistory(looks_->history);
        dialog.setSidebarUrls(looks_->places);
        dialog.setViewMode(looks_->viewMode);
    }
    CutToScreen(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    looks_ = {.history = dialog.history(), .places = dialog.sidebarUrls(), .viewMode = dialog.viewMode()};
    if (!accepted || dialog.ChosenPath().isEmpty())
        return std::nullopt;
    return FromToolkitPath(dialog.ChosenPath());
}

std::optional<QString> FileChooser::AskFileToOpen(const char* dialogName,
                                                  const std::vector<FileType>& types) {
    TypedNameDialog dialog(parent_, "Open", ToolkitPath(folder_));
    Prepare(dialog, dialogName, types);
    dialog.setFileMode(QFileDialog::ExistingFile);

    std::optional<QString> path = Ask(dialog);
    if (path)
        folder_ = QFileInfo(*path).path();
    return path;
}

std::optional<QString> FileChooser::AskFileToSave(const char* dialogName, const std::vector<FileType>& types,
                                                  const NameRule& rule, const QString& proposedPath) {
    TypedNameDialog dialog(parent_, "Save As", ToolkitPath(proposedPath.isEmpty() ? folder_ : proposedPath));
    Prepare(dialog, dialogName, types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // it would ask about the name as it was entered

    while (const std::optional<QString> name = Ask(dialog)) {
        QString path = rule(*name, types[SelectedType(dialog)]);
        if (MayWrite(parent_, path)) {
            folder_ = QFileInfo(path).path();
            return path;
        }
    }
    return std::nullopt;
}

} // namespace vorlan
