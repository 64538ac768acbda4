/*
 * Asks for the two ends of a range through a pair of lists or a pair of text boxes. AskFromLists
 * and AskTyped each fill their own pair and then call Ask, which shows that pair and hides the
 * other. The input is read and checked only when ShownNumbers or ListedPositions is called.
 */
#include "environment/dialogs/range_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "platform/number_text.h"
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {
namespace {

constexpr int WidthForNames = 280;

// Both texts are checked before either is converted, so an empty second field raises "Invalid
// Input Field" even if the first holds no integer.
Range NumbersIn(const QString& from, const QString& to) {
    RequireFilled({from, to});
    return {FieldNumber(from), FieldNumber(to)};
}

// Text that parses as a number is taken as a position; other text is looked up among the items. In
// a list of four, "3" gives 3, the text of the second item gives 1 + 1 = 2, and unknown text gives
// -1 + 1 = 0, which is refused just as 5 is.
int32_t PositionIn(const QComboBox& list) {
    const QString text = list.currentText();
    const int32_t position = ParseInt(text.toStdString()).value_or(list.findText(text) + 1);
    RequireValid(position >= 1 && position <= list.count());
    return position;
}

} // namespace

TRangeFm::TRangeFm(QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "InForm2Fm", {}, CentredWithoutCloseBox),
      group_(Named("GroupBox1", new QGroupBox)), from_{MakeList("ComboBox1"), Named("Edit1", new QLineEdit)},
      to_{MakeList("ComboBox2"), Named("Edit2", new QLineEdit)} {
    auto* rows = new QGridLayout(group_);
    // The list and the text box share one cell, which works because Ask shows only one of them at
    // a time.
    const auto addRow = [rows](int row, QLabel* label, const Bound& bound) {
        rows->addWidget(label, row, 0);
        rows->addWidget(bound.list, row, 1);
        rows->addWidget(bound.edit, row, 1);
    };
    addRow(0, Named("Label1", new QLabel("From:")), from_);
    addRow(1, Named("Label2", new QLabel("To:")), to_);
    rows->setColumnStretch(1, 1);

    auto* fields = new QVBoxLayout;
    fields->addWidget(group_);
    Arrange(fields, "okbtn", "cancelbtn");
    // Keeps the window at its size hint, so it adapts when the other pair or a wider list comes
    // into view.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TRangeFm::AskFromLists(const QString& caption, const QString& rangeName, const QStringList& items,
                            ListWidth width) {
    for (QComboBox* list : {from_.list, to_.list}) {
        FillList(*list, items);
        // The 0 undoes the wider minimum that an earlier call for names may have left.
        list->setMinimumWidth(width == ListWidth::names ? WidthForNames : 0);
    }
    Ask(caption, rangeName, true);
    from_.list->setFocus();
}

void TRangeFm::AskTyped(const QString& caption, const QString& rangeName, Range proposed) {
    from_.edit->setText(QString::number(proposed.from));
    to_.edit->setText(QString::number(proposed.to));
    Ask(caption, rangeName, false);
    OfferForTyping(*from_.edit);
}

// isHidden looks at the list's own flag, so the answer also holds while the dialog is closed, when
// isVisible would be false.
bool TRangeFm::ShowsLists() const {
    return !from_.list->isHidden();
}

Range TRangeFm::ShownNumbers() const {
    if (ShowsLists())
        return NumbersIn(from_.list->currentText(), to_.list->currentText());
    return NumbersIn(from_.edit->text(), to_.edit->text());
}

Range TRangeFm::ListedPositions() const {
    return {PositionIn(*from_.list), PositionIn(*to_.list)};
}

void TRangeFm::Ask(const QString& caption, const QString& rangeName, bool showLists) {
    setWindowTitle(caption);
    group_->setTitle(rangeName);
    for (const Bound& bound : {from_, to_}) {
        bound.list->setVisible(showLists);
        bound.edit->setVisible(!showLists);
    }
    Present();
}

} // namespace vorlan
