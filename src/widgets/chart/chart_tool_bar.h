// The row of picture buttons and other controls above a chart.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace vorlan {

/// Unlike a QToolBar it never hides a control: the window cannot become too narrow for it.
class ChartToolBar : public QWidget {
public:
    ChartToolBar(const char* objectName, int buttonSize, QWidget* parent = nullptr);

    /// The icon is the name of a file in icons/, without its extension.
    QToolButton* AddButton(const char* objectName, const QString& icon, const QString& hint);

    /// With a stretch, the control takes the room that is left.
    template <typename Control>
    Control* Add(const char* objectName, Control* control, int stretch = 0) {
        Append(objectName, *control, stretch);
        return control;
    }
    void AddGap();

private:
    void Append(const char* objectName, QWidget& control, int stretch);

    int buttonSize_;
    QHBoxLayout* row_;
};

} // namespace vorlan
