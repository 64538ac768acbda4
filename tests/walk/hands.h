// Uses a window with mouse and keys, knowing nothing of what it is for. The events go in where the
// desktop's would, so focus, shortcuts and double clicks work as they do for a user.
#pragma once

#include "walk/dice.h"
#include "walk/journal.h"

#include <QWidget>

namespace vorlan::test {

/// The widgets of that type that a user could reach in the window, and not in the windows that it owns.
template <typename T>
QList<T*> Usable(const QWidget& window) {
    QList<T*> widgets = window.findChildren<T*>();
    widgets.removeIf([&](const T* widget) {
        return widget->window() != &window || !widget->isVisible() || !widget->isEnabled();
    });
    return widgets;
}

class Hands {
public:
    Hands(Dice& dice, Journal& journal) : dice_(dice), journal_(journal) {}

    /// Any one gesture, anywhere in the window.
    void Use(QWidget& window);

    void Click(QWidget& widget);
    void ClickAt(QWidget& widget, QPoint point);
    void ClickSomewhere(QWidget& widget) { ClickAt(widget, PointIn(widget)); }
    void Press(QWidget& window, const QString& key);
    /// Replaces the text of the field.
    void Type(QWidget& field, const QString& text);
    void Close(QWidget& window);

private:
    void PressAnyKey(QWidget& window);
    void ClickAnyButton(QWidget& window);
    void ClickAnywhere(QWidget& window);
    void Drag(QWidget& window);
    void TurnWheel(QWidget& window);
    void Resize(QWidget& window);

    QWidget& AnyPartOf(QWidget& window);
    QPoint PointIn(const QWidget& widget);
    void Note(const char* gesture, const QWidget& widget, const QString& detail = {});

    Dice& dice_;
    Journal& journal_;
};

} // namespace vorlan::test
