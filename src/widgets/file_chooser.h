// The dialogs that ask for a file to open or to write.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vorlan {

struct FileType {
    QString description;
    QString extension; // with its point
};

/// Each dialog starts in the folder of the last file that was chosen.
class FileChooser {
public:
    /// Gives the name to write for the name that was entered while the type was selected.
    using NameRule = std::function<QString(const QString& name, const FileType& type)>;

    FileChooser(QWidget* parent, QString startFolder) : parent_(parent), folder_(std::move(startFolder)) {}

    /// The path, or nothing when the user cancels.
    std::optional<QString> AskFileToOpen(const char* dialogName, const std::vector<FileType>& types);

    /// The path as the rule has completed it. When that file exists, the user has agreed to replace it.
    std::optional<QString> AskFileToSave(const char* dialogName, const std::vector<FileType>& types,
                                         const NameRule& rule, const QString& proposedPath = {});

private:
    QWidget* parent_;
    QString folder_;
};

} // namespace vorlan
