// The dialogs that ask for a file to open or to write.
#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vorlan {

class TypedNameDialog;

struct FileType {
    QString description;
    QString extension; // with its point
};

/// Each dialog starts in the folder of the last file that was chosen, with the folders visited, the places
/// and the view that the last dialog had. They are kept only while the program runs: the toolkit's settings
/// file, where its dialogs would keep them, is never written.
class FileChooser {
public:
    /// Gives the name to write for the name that was entered while the type was selected.
    using NameRule = std::function<QString(const QString& name, const FileType& type)>;

    FileChooser(QWidget* parent, QString startFolder);

    /// The path, or nothing when the user cancels.
    std::optional<QString> AskFileToOpen(const char* dialogName, const std::vector<FileType>& types);

    /// The path as the rule has completed it. When that file exists, the user has agreed to replace it.
    /// Raises FileError, naming the file, for a name that is neither a file nor free, such as that of a pipe.
    std::optional<QString> AskFileToSave(const char* dialogName, const std::vector<FileType>& types,
                                         const NameRule& rule, const QString& proposedPath = {});

private:
    /// What the user may change in a dialog, beyond its folder and file type.
    struct Looks {
        QStringList history;
        QList<QUrl> places;
        QFileDialog::ViewMode viewMode = QFileDialog::Detail;
    };

    std::optional<QString> Ask(TypedNameDialog& dialog);

    QWidget* parent_;
    QString folder_;
    std::optional<Looks> looks_;
};

} // namespace vorlan
