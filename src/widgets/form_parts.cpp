#include "widgets/form_parts.h"

#include <QLabel>
#include <QLineEdit>

namespace vorlan {

QLineEdit* MakeReadOnlyField(const char* objectName) {
    constexpr int FrameAndMargins = 12;
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("-1234567.89012345") + FrameAndMargins);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return field;
}

void ShowInField(QLineEdit& field, const QString& text) {
    field.setText(text);
    field.setCursorPosition(0);
}

QLabel* MakeColouredLabel(const char* objectName, const QString& text, const QColor& colour) {
    constexpr int LightShade = 205;
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    QPalette colours = label->palette();
    const bool darkDesktop = colours.window().color().lightness() < colours.windowText().color().lightness();
    colours.setColor(QPalette::WindowText,
                     darkDesktop ? QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), LightShade)
                                 : colour);
    label->setPalette(colours);
    return label;
}

} // namespace vorlan
