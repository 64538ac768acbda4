#include "widgets/chart/upward_scroll_bar.h"

namespace vorlan {

UpwardScrollBar::UpwardScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    setInvertedControls(false); // for the wheel
    connect(this, &QScrollBar::actionTriggered, this, &UpwardScrollBar::ReverseAction);
}

/// Qt turns the thumb's travel upside down, but not the arrows and the track beside the thumb.
void UpwardScrollBar::ReverseAction(int action) {
    switch (action) {
    case SliderSingleStepAdd: setSliderPosition(value() - singleStep()); break;
    case SliderSingleStepSub: setSliderPosition(value() + singleStep()); break;
    case SliderPageStepAdd: setSliderPosition(value() - pageStep()); break;
    case SliderPageStepSub: setSliderPosition(value() + pageStep()); break;
    case SliderToMinimum: setSliderPosition(maximum()); break;
    case SliderToMaximum: setSliderPosition(minimum()); break;
    default: break;
    }
}

} // namespace vorlan
