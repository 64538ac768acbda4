// The dialog that asks for a From..To range: of processes, processors, channels or memory locations.
#pragma once

#include "environment/dialogs/ok_cancel_dialog.h"
#include "simulator/command_block.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace vorlan {

class TRangeFm : public OkCancelDialog {
public:
    enum class ListWidth : bool { numbers, names };

    explicit TRangeFm(QWidget* mainWindow);

    /// Shows two lists with the same items.
    void AskFromLists(const QString& caption, const QString& rangeName, const QStringList& items,
                      ListWidth width = ListWidth::numbers);
    /// Shows two text boxes in their place.
    void AskTyped(const QString& caption, const QString& rangeName, Range proposed);
    bool ShowsLists() const;

    // Each raises Error for input that it cannot take.
    /// Read from the lists or from the text boxes, whichever are in view: the others may hold what an
    /// earlier command left in them.
    Range ShownNumbers() const;
    /// The positions of the two items, from 1. An item may also be given by typing its position.
    Range ListedPositions() const;

private:
    struct Bound {
        QComboBox* list;
        QLineEdit* edit;
    };

    void Ask(const QString& caption, const QString& rangeName, bool showLists);

    QGroupBox* group_;
    Bound from_;
    Bound to_;
};

} // namespace vorlan
