// A strip below a chart that says what its colours mean.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace vorlan {

enum class SwatchShape : uint8_t { Square, HatchedSquare, DownTriangle, Circle };

/// A swatch of 15 by 15 pixels at x, and its label at labelX; both 5 pixels below the strip's top.
struct LegendStripItem {
    static constexpr int LabelOffset = 17;

    SwatchShape shape = SwatchShape::Square;
    QColor colour;
    int x = 0;
    QString label; // may be empty
    int labelX = x + LabelOffset;
};

class LegendStrip : public QWidget {
public:
    /// The strip has this height, and is never too narrow for its labels.
    LegendStrip(const char* objectName, int height, QColor background, std::vector<LegendStripItem> items,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    std::vector<LegendStripItem> items_;
};

} // namespace vorlan
