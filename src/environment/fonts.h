// The type face of all program text: source, error listing and output.
#pragma once

#include <QFont>

namespace vorlan {

inline QFont CourierNew(int pixelSize) {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace vorlan
