#include "widgets/chart/upward_scroll_bar.h"

namespace vorlan {

UpwardScrollBar::UpwardScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    connect(this, &QScrollBar::actionTriggered, this, &UpwardScrollBar::ReverseAction);
}

/// The wheel moves the thumb without one of the actions that are reversed below.
void UpwardScrollBar::wheelEvent(QWheelEvent* event) {
    setInvertedControls(false);
    QScrollBar::wheelEvent(event);
    setInvertedControls(true);
}

/// Qt turns the thumb's travel upside down, but not the arrows, the keys and the track beside the thumb.
void UpwardScrollBar::ReverseAction(int action) {
    switch (action) {
    case SliderSingleStepAdd: setSliderPosition(value() - singleStep()); break;
    case SliderSingleStepSub: setSliderPosition(value() + singleStep()); break;
    case SliderPageStepAdd: setSliderPosition(value() - pageStep()); break;
    case SliderPageStepSub: setSliderPosition(value() + pageStep()); break;
    default: break;
    }
}

} // namespace vorlan
