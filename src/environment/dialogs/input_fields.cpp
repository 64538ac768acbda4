/*
 * Fills and selects the input widgets that the dialogs share, and checks what is typed into them.
 * The checks report bad input by throwing, so the code that follows them can rely on it.
 */
#include "environment/dialogs/input_fields.h"

#include "platform/error.h"
#include "platform/number_text.h"
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QLineEdit>

namespace vorlan {

QComboBox* MakeList(const char* objectName) {
    constexpr int VisibleCharacters = 12;
    return MakeEditableList(objectName, VisibleCharacters);
}

void FillList(QComboBox& list, const QStringList& items) {
    list.clear();
    list.clearEditText();
    list.addItems(items);
    // Adding to an empty list makes the first item current, so its text is what gets selected.
    list.lineEdit()->selectAll();
}

void OfferForTyping(QLineEdit& box) {
    box.setFocus();
    box.selectAll();
}

void RequireValid(bool valid) {
    if (!valid)
        throw Error("Invalid Input Field");
}

void RequireFilled(std::initializer_list<QString> texts) {
    for (const QString& text : texts)
        RequireValid(!text.isEmpty());
}

int32_t FieldNumber(const QString& text) {
    RequireFilled({text});
    return TextToInt(text.toStdString());
}

} // namespace vorlan
