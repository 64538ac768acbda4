/*
 * Builds small form widgets and sets them up, each handed back without a parent, so the caller
 * must place it in a layout or under a parent that will own it. ShowInField differs in that it
 * fills a field that already exists. Nothing is kept between calls.
 */
#include "widgets/form_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace vorlan {

QLineEdit* MakeReadOnlyField(const char* objectName) {
    constexpr int FrameAndMargins = 12;
    auto* field = Named(objectName, new QLineEdit);
    field->setReadOnly(true);
    // Measured in the field's own font; the sample has a sign, a point and 15 digits.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("-1234567.89012345") + FrameAndMargins);
    // Ignored makes a layout disregard the size hint, so the minimum width set above is what
    // counts.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return field;
}

void ShowInField(QLineEdit& field, const QString& text) {
    field.setText(text);
    // Setting the text leaves the cursor at its end, which would scroll a long text to its tail.
    field.setCursorPosition(0);
}

QLabel* MakeColouredLabel(const char* objectName, const QString& text, const QColor& colour) {
    constexpr int LightShade = 205;
    auto* label = Named(objectName, new QLabel(text));
    QPalette colours = label->palette();
    // A window background of lightness 50 under text of 240 counts as dark.
    const bool darkDesktop = colours.window().color().lightness() < colours.windowText().color().lightness();
    colours.setColor(QPalette::WindowText,
                     darkDesktop ? QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), LightShade)
                                 : colour);
    label->setPalette(colours);
    return label;
}

QComboBox* MakeEditableList(const char* objectName, int visibleCharacters) {
    auto* list = Named(objectName, new QComboBox);
    list->setEditable(true);
    // Otherwise pressing Return would add the typed text to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr); // it would turn a typed 1 into a listed 10
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(visibleCharacters);
    return list;
}

QToolButton* MakeIconButton(const char* objectName, const QString& iconPath, QSize iconSize,
                            QSize buttonSize) {
    auto* button = Named(objectName, new QToolButton);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(iconSize);
    button->setFixedSize(buttonSize);
    button->setAutoRaise(true);
    return button;
}

QScrollArea* MakeColumnScroller(QWidget* contents) {
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(contents);
    // The bar across is off, so the width has to be enough from the start: contents of 200 and a
    // bar of 15 give 215. It is measured once, here.
    scroller->setMinimumWidth(contents->minimumSizeHint().width() +
                              scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

} // namespace vorlan
