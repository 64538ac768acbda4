// The fonts of the charts. Their sizes are in pixels, because the drawings around them are.
#pragma once

#include <QFont>

namespace vorlan {

inline QFont ChartLabelFont() {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11); // 8 points at 96 dots to the inch
    return font;
}

inline QFont ChartTitleFont() {
    QFont font = ChartLabelFont();
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

} // namespace vorlan
