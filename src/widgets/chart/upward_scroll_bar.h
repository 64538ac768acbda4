// A vertical scroll bar for a chart's left axis, whose values grow upward as the axis does.
#pragma once

#include <QScrollBar>

namespace vorlan {

class UpwardScrollBar : public QScrollBar {
public:
    explicit UpwardScrollBar(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void ReverseAction(int action);
};

} // namespace vorlan
