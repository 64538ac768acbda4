/*
 * Plays a user who clicks, drags, types and resizes at random, with the choices drawn from the
 * dice so that a seed repeats them. Use picks one gesture by weight; the gesture picks a part of
 * the window and a point in it, notes itself in the journal and then acts. Most mouse and key
 * events go to the native window, so that Qt finds the receiving widget as it would for a real
 * user. Adding, removing or reordering a draw changes what an existing seed does from there on.
 */
#include "walk/hands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWindow>

namespace vorlan::test {
namespace {

// Activation takes effect through events, so they are handled before the handle is used. The
// window must have been shown, as it has no handle before that.
QWindow* Activated(const QWidget& widget) {
    widget.window()->activateWindow();
    QCoreApplication::processEvents();
    return widget.window()->windowHandle();
}

// Events sent to the window need its coordinates, not those of the part.
QPoint InWindow(const QWidget& widget, QPoint point) {
    return widget.mapTo(widget.window(), point);
}

QString NameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

} // namespace

void Hands::Use(QWidget& window) {
    using Gesture = void (Hands::*)(QWidget&);
    // The weights are relative and add up to 98. A draw of 56 passes the 30 and the 25, leaves 1
    // and so picks Drag.
    const auto gesture = dice_.PickByWeight<Gesture>({{30, &Hands::ClickAnyButton},
                                                      {25, &Hands::ClickAnywhere},
                                                      {15, &Hands::Drag},
                                                      {20, &Hands::PressAnyKey},
                                                      {5, &Hands::TurnWheel},
                                                      {3, &Hands::Resize}});
    (this->*gesture)(window);
}

// A layout may stretch a check box far beyond the part that answers to the mouse.
void Hands::Click(QWidget& widget) {
    constexpr int NearLeftEdge = 8;
    ClickAt(widget, {NearLeftEdge, widget.height() / 2});
}

void Hands::ClickAt(QWidget& widget, QPoint point) {
    Note("click", widget, QString("%1,%2").arg(point.x()).arg(point.y()));
    QWindow* window = Activated(widget);
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(widget, point));
}

void Hands::Press(QWidget& window, const QString& key) {
    Note("key", window, key);
    // Takes the first combination of the sequence, so the key must be a name that QKeySequence can
    // parse, such as "Ctrl+F9".
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(Activated(window), combination.key(), combination.keyboardModifiers());
}

// An input method can send any character, which QTest's keys cannot.
void Hands::Type(QWidget& field, const QString& text) {
    Note("type", field, text);
    // Selects and deletes the old text first, so that the new text replaces it.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(&field, &typed);
}

void Hands::Close(QWidget& window) {
    Note("close", window);
    // Reaches the native window as a click on the title bar's close box would, so the widget can
    // still refuse.
    QCloseEvent closeBox;
    QCoreApplication::sendEvent(window.windowHandle(), &closeBox);
}

void Hands::PressAnyKey(QWidget& window) {
    Press(window, dice_.Pick({"Tab",         "Shift+Tab", "Space",  "Return",     "Esc",
                              "Up",          "Down",      "Left",   "Right",      "Home",
                              "End",         "PgUp",      "PgDown", "Shift+Down", "Del",
                              "Backspace",   "1",         "9",      "A",          ";",
                              "*",           "+",         "-",      "Ctrl+A",     "Ctrl+C",
                              "Ctrl+X",      "Ctrl+V",    "Ctrl+Z", "Ctrl+L",     "Ctrl+End",
                              "F3",          "F4",        "F7",     "F8",         "F9",
                              "Alt+R",       "Alt+D",     "Alt+C",  "Ctrl+F9",    "Ctrl+Shift+Z",
                              "Shift+Return"}));
}

void Hands::ClickAnyButton(QWidget& window) {
    const QList<QAbstractButton*> buttons = Usable<QAbstractButton>(window);
    // Picking from an empty list would read past its end.
    if (buttons.isEmpty())
        return ClickAnywhere(window);
    // A replay or a zoom shows its far end only to somebody who keeps clicking.
    QAbstractButton& button = *dice_.Pick(buttons);
    const bool keepsClicking = window.parentWidget() && dice_.OneIn(8);
    // A click may hide the button or its window, so visibility is checked before each further
    // click. The button must not be deleted by its own click.
    for (int clicks = keepsClicking ? dice_.Between(2, 25) : 1; clicks > 0 && button.isVisible(); --clicks)
        Click(button);
}

void Hands::ClickAnywhere(QWidget& window) {
    QWidget& part = AnyPartOf(window);
    // Two thirds are plain clicks; the rest divides evenly into double clicks and other buttons.
    if (!dice_.OneIn(3))
        return ClickSomewhere(part);
    const QPoint point = InWindow(part, PointIn(part));
    if (dice_.OneIn(2)) {
        Note("double click", part);
        QTest::mouseDClick(Activated(window), Qt::LeftButton, {}, point);
    } else {
        Note("other button", part);
        QTest::mouseClick(Activated(window), dice_.Pick({Qt::RightButton, Qt::MiddleButton}), {}, point);
    }
}

void Hands::Drag(QWidget& window) {
    QWidget& part = AnyPartOf(window);
    Note("drag", part);
    const QPoint from = InWindow(part, PointIn(part));
    // Doubles the distance from the centre: in a window 600 wide, x runs from -297 to 899. The
    // point is already in window coordinates.
    const QPoint to = dice_.OneIn(4) ? 2 * PointIn(window) - window.rect().center() // perhaps outside
                                     : InWindow(part, PointIn(part));
    const Qt::MouseButton button = dice_.OneIn(4) ? Qt::RightButton : Qt::LeftButton;
    QWindow* handle = Activated(window);
    QTest::mousePress(handle, button, {}, from);
    // Stops halfway, so that the part sees a move with the button down before the last one.
    QTest::mouseMove(handle, (from + to) / 2);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, button, {}, to);
}

void Hands::TurnWheel(QWidget& window) {
    QWidget& part = AnyPartOf(window);
    Note("wheel", part);
    const QPoint point = InWindow(part, PointIn(part));
    // Either a single notch or forty at once, to reach the ends of a scroll range.
    const int angle = QWheelEvent::DefaultDeltasPerStep * dice_.Pick({-40, -1, 1, 40});
    QWheelEvent wheel(point, window.mapToGlobal(point), {}, {0, angle}, {},
                      dice_.Pick({Qt::NoModifier, Qt::ControlModifier}), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &wheel);
}

void Hands::Resize(QWidget& window) {
    // A size of 1 asks for less than a window allows; Qt raises it to the minimum size.
    const QSize size{dice_.Pick({1, 300, 600, 900}), dice_.Pick({1, 300, 500, 700})};
    Note("resize", window, QString("%1x%2").arg(size.width()).arg(size.height()));
    window.resize(size);
}

// Small controls get their share by being chosen directly, large surfaces by being hit.
QWidget& Hands::AnyPartOf(QWidget& window) {
    const QList<QWidget*> parts = Usable<QWidget>(window);
    // The hit test gives null over bare window, and then the window itself is the part.
    QWidget* part = dice_.OneIn(2) || parts.isEmpty() ? window.childAt(PointIn(window)) : dice_.Pick(parts);
    return part ? *part : window;
}

QPoint Hands::PointIn(const QWidget& widget) {
    // The braces fix the order of the draws, x before y, which a repeated walk needs. A width of 0
    // or 1 gives the bounds 1 and 1 instead of a reversed pair.
    return {dice_.Between(1, std::max(widget.width() - 1, 1)),
            dice_.Between(1, std::max(widget.height() - 1, 1))};
}

void Hands::Note(const char* gesture, const QWidget& widget, const QString& detail) {
    journal_.Note("in " + NameOf(*widget.window()), QString(gesture) + ' ' + NameOf(widget) + ' ' + detail);
}

} // namespace vorlan::test
