// A file dialog that takes the name in its name field exactly as it was typed.
#pragma once

#include <QFileDialog>
#include <QString>

namespace vorlan {

/// The toolkit's own dialog reads a name that holds double quotes as a list of quoted names and takes one of
/// them, so `my "best" prog.vln` would become `best`. This one takes the whole name, relative to the folder
/// shown, or goes into the folder that it names. A name that names no file is refused with a box.
class TypedNameDialog : public QFileDialog {
public:
    TypedNameDialog(QWidget* parent, const QString& caption, const QString& folder);

    /// The path chosen, once the dialog has been accepted.
    QString ChosenPath() const { return chosen_; }

protected:
    void accept() override;

private:
    /// Where the typed name is a path the dialog may take, the toolkit's judgement of the name's parts does
    /// not count.
    void EnableAcceptFor(const QString& typed);
    QString PathOf(const QString& typed) const;

    QString chosen_;
};

} // namespace vorlan
