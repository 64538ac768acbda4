#include "widgets/typed_name_dialog.h"

#include "widgets/boxes.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlan {
namespace {

/// The dialog's own field for the name. Without it (a dialog of the desktop) the names come as they were
/// typed.
QLineEdit* NameField(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>("fileNameEdit");
}

QPushButton* AcceptButton(const QFileDialog& dialog) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    if (!buttons)
        return nullptr;
    return buttons->button(dialog.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                          : QDialogButtonBox::Save);
}

/// The toolkit takes the entries selected in its list before the name in the field. As a path is typed, it
/// selects each entry that the path names on the way, and can keep one of them selected after the path has
/// gone on: the folder shown itself, when its name is a single letter. Taken first, that folder would be gone
/// into and the field emptied, and the file that was typed never opened. A folder that the list does not show
/// was never picked there, and where the field names it, the toolkit still goes into it.
void DropFoldersOutOfSight(const QFileDialog& dialog) {
    const auto* list = dialog.findChild<QAbstractItemView*>("listView");
    if (!list)
        return;
    QItemSelectionModel* selected = list->selectionModel();
    QItemSelection dropped;
    for (const QItemSelectionRange& range : selected->selection()) {
        if (range.parent() == list->rootIndex())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex entry = range.model()->index(row, 0, range.parent());
            if (QFileInfo(entry.data(QFileSystemModel::FilePathRole).toString()).isDir())
                dropped.select(entry, entry.siblingAtColumn(range.right()));
        }
    }
    if (!dropped.isEmpty())
        selected->select(dropped, QItemSelectionModel::Deselect);
}

/// The last part of the path, which is to name the file.
bool NamesAFile(const QString& path) {
    const QString name = path.section(u'/', -1);
    return !name.isEmpty() && name != "." && name != "..";
}

} // namespace

TypedNameDialog::TypedNameDialog(QWidget* parent, const QString& caption, const QString& folder)
    : QFileDialog(parent, caption, folder) {
    // Connected after the dialog's own handler, so this has the last word.
    if (const QLineEdit* field = NameField(*this))
        connect(field, &QLineEdit::textChanged, this, &TypedNameDialog::EnableAcceptFor);
}

// A name is taken as typed but for a leading "~", the home folder, as everywhere else on the system.
QString TypedNameDialog::PathOf(const QString& typed) const {
    if (typed == "~" || typed.startsWith("~/"))
        return QDir::homePath() + typed.mid(1);
    return directory().absoluteFilePath(typed);
}

void TypedNameDialog::EnableAcceptFor(const QString& typed) {
    QPushButton* button = AcceptButton(*this);
    if (!button || !typed.contains(u'"'))
        return;
    const QFileInfo target(PathOf(typed));
    button->setEnabled(acceptMode() == AcceptSave || target.exists());
}

void TypedNameDialog::accept() {
    const QLineEdit* field = NameField(*this);
    const QString typed = field ? field->text() : QString();
    const QString path = PathOf(typed);
    const QFileInfo target(path);
    if (!typed.isEmpty() && !target.isDir() && !NamesAFile(path)) {
        ShowError(this,
                  "\"" + typed + "\" names no file.\nType the name of a file, or pick one in the list.");
        return;
    }
    // Without quotes the toolkit takes the name as it is, or the file picked in the list.
    if (!typed.contains(u'"')) {
        DropFoldersOutOfSight(*this);
        QFileDialog::accept();
        chosen_ = selectedFiles().value(0);
        return;
    }

    if (target.isDir()) {
        setDirectory(path);
        NameField(*this)->clear();
        return;
    }
    if (acceptMode() == AcceptOpen && !target.exists()) {
        ShowError(this,
                  path + " was not found.\nType the name of a file that is there, or pick one in the list.");
        return;
    }
    chosen_ = path;
    QDialog::accept(); // NOLINT(bugprone-parent-virtual-call): the toolkit would take a part of the name
}

} // namespace vorlan
