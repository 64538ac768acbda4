// Small widgets that several forms are made of.
#pragma once

#include <QSize>
#include <QString>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;

namespace vorlan {

/// Gives a new widget the object name by which it can be found.
template <typename Widget>
Widget* Named(const QString& objectName, Widget* widget) {
    widget->setObjectName(objectName);
    return widget;
}

/// A one-line field that can be copied from but not changed, wide enough for a real with 15 digits.
QLineEdit* MakeReadOnlyField(const char* objectName);

/// Shows the start of a text that is longer than the field.
void ShowInField(QLineEdit& field, const QString& text);

/// A label in a dark colour; on a dark desktop it takes a light shade of the same hue.
QLabel* MakeColouredLabel(const char* objectName, const QString& text, const QColor& colour);

/// A drop-down list that also takes any typed text, exactly as it is typed.
QComboBox* MakeEditableList(const char* objectName, int visibleCharacters);

/// A flat button that shows the picture of that resource path.
QToolButton* MakeIconButton(const char* objectName, const QString& iconPath, QSize iconSize,
                            QSize buttonSize);

/// A frameless scroll area that shows the contents, already filled, at their full width and scrolls them up
/// and down where the room is low; it is as wide as the contents and its scroll bar.
QScrollArea* MakeColumnScroller(QWidget* contents);

} // namespace vorlan
