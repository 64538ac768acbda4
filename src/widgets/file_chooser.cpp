#include "widgets/file_chooser.h"

#include "widgets/boxes.h"
#include "widgets/text_conversion.h"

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

bool MayWrite(QWidget* parent, const QString& path) {
    std::error_code unknown;
    return !std::filesystem::exists(std::filesystem::symlink_status(ToPath(path), unknown)) ||
           AskYesNo(parent, path + " already exists.\nDo you want to replace it?");
}

} // namespace

FileChooser::FileChooser(QWidget* parent, QString startFolder)
    : parent_(parent), folder_(std::move(startFolder)) {
    KeepNoToolkitSettings();
}

std::optional<QString> FileChooser::Ask(QFileDialog& dialog) {
    if (looks_) {
        dialog.setHistory(looks_->history);
        dialog.setSidebarUrls(looks_->places);
        dialog.setViewMode(looks_->viewMode);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    looks_ = {.history = dialog.history(), .places = dialog.sidebarUrls(), .viewMode = dialog.viewMode()};
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromToolkitPath(dialog.selectedFiles().constFirst());
}

std::optional<QString> FileChooser::AskFileToOpen(const char* dialogName,
                                                  const std::vector<FileType>& types) {
    QFileDialog dialog(parent_, "Open", ToolkitPath(folder_));
    Prepare(dialog, dialogName, types);
    dialog.setFileMode(QFileDialog::ExistingFile);

    std::optional<QString> path = Ask(dialog);
    if (path)
        folder_ = QFileInfo(*path).path();
    return path;
}

std::optional<QString> FileChooser::AskFileToSave(const char* dialogName, const std::vector<FileType>& types,
                                                  const NameRule& rule, const QString& proposedPath) {
    QFileDialog dialog(parent_, "Save As", ToolkitPath(proposedPath.isEmpty() ? folder_ : proposedPath));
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
