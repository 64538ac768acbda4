// The text boxes and drop-down lists of the dialogs, and the numbers that are typed into them.
#pragma once

#include <QStringList>

#include <cstdint>
#include <initializer_list>

class QComboBox;
class QLineEdit;

namespace vorlan {

/// An editable list of the width that all the dialogs use.
QComboBox* MakeList(const char* objectName);

/// Replaces the items, and offers the first.
void FillList(QComboBox& list, const QStringList& items);
/// Gives the box the focus and selects its text, so that typing replaces it.
void OfferForTyping(QLineEdit& box);

/// Raises Error, "Invalid Input Field", unless the input is valid.
void RequireValid(bool valid);
void RequireFilled(std::initializer_list<QString> texts);
/// Refuses an empty field, and raises ConversionError for one that holds no integer.
int32_t FieldNumber(const QString& text);

} // namespace vorlan
