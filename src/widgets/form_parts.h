// Small widgets that several forms are made of.
#pragma once

#include <QString>

class QColor;
class QLabel;
class QLineEdit;

namespace vorlan {

/// A one-line field that can be copied from but not changed, wide enough for a real with 15 digits.
QLineEdit* MakeReadOnlyField(const char* objectName);

/// Shows the start of a text that is longer than the field.
void ShowInField(QLineEdit& field, const QString& text);

/// A label in a dark colour; on a dark desktop it takes a light shade of the same hue.
QLabel* MakeColouredLabel(const char* objectName, const QString& text, const QColor& colour);

} // namespace vorlan
