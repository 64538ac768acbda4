#include "environment/dialogs/input_fields.h"

#include "platform/error.h"
#include "platform/number_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vorlan {

QLabel* NewLabel(const char* objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    return label;
}

QLineEdit* NewTextBox(const char* objectName) {
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    return box;
}

QComboBox* NewList(const char* objectName) {
    constexpr int VisibleCharacters = 12;
    auto* list = new QComboBox;
    list->setObjectName(objectName);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr); // it would turn a typed 1 into a listed 10
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(VisibleCharacters);
    return list;
}

void FillList(QComboBox& list, const QStringList& items) {
    list.clear();
    list.clearEditText();
    list.addItems(items);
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
