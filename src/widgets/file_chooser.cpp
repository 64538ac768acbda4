#include "widgets/file_chooser.h"

#include "widgets/boxes.h"

#include <QFileDialog>

#include <algorithm>

namespace vorlan {
namespace {

void Prepare(QFileDialog& dialog, const char* name, const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types)
        filters << QString("%1 (*%2)").arg(type.description, type.extension);
    dialog.setObjectName(name);
    dialog.setNameFilters(filters);
}

std::optional<QString> Ask(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

size_t SelectedType(const QFileDialog& dialog) {
    return std::max<qsizetype>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()), 0);
}

bool MayWrite(QWidget* parent, const QString& path) {
    return !QFileInfo::exists(path) ||
           AskYesNo(parent, path + " already exists.\nDo you want to replace it?");
}

} // namespace

std::optional<QString> FileChooser::AskFileToOpen(const char* dialogName,
                                                  const std::vector<FileType>& types) {
    QFileDialog dialog(parent_, "Open", folder_);
    Prepare(dialog, dialogName, types);
    dialog.setFileMode(QFileDialog::ExistingFile);

    std::optional<QString> path = Ask(dialog);
    if (path)
        folder_ = QFileInfo(*path).path();
    return path;
}

std::optional<QString> FileChooser::AskFileToSave(const char* dialogName, const std::vector<FileType>& types,
                                                  const NameRule& rule, const QString& proposedPath) {
    QFileDialog dialog(parent_, "Save As", proposedPath.isEmpty() ? folder_ : proposedPath);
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
