// Finds widgets and actions by their object names, and uses them as a user would.
#pragma once

#include <QWidget>

#include <ostream>
#include <stdexcept>
#include <string>

/// Lets GoogleTest print a QString.
void PrintTo(const QString& text, std::ostream* out);

namespace vorlan::test {

/// The descendant of that name and type. Raises, and so fails the test, when there is none.
template <typename T = QWidget>
T& Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (!child)
        throw std::logic_error("'" + parent.objectName().toStdString() + "' has no " +
                               T::staticMetaObject.className() + " named '" + name + "'");
    return *child;
}

/// A click of the left mouse button on a button, check box or other widget. A disabled one ignores it.
void Click(QWidget& widget);
void Click(const QObject& parent, const char* name);

/// Replaces the text of an edit field by typing.
void TypeInto(const QObject& parent, const char* name, const QString& text);

} // namespace vorlan::test
