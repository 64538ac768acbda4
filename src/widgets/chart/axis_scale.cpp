#include "widgets/chart/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

constexpr AxisWindow EmptyWindow{0, 1};
/// Zooming out and panning end here.
constexpr double FarthestValue = 1e19;
/// Zooming in ends at this width, and far from 0 at this fraction of the distance.
constexpr double LeastWidth = 1e-3;
constexpr double LeastRelativeWidth = 1e-11;
/// Beyond any step, and short of the round step after it.
constexpr double NextRoundStep = 1.5;

AxisWindow MadeDrawable(AxisWindow window) {
    if (std::isnan(window.Width()))
        return EmptyWindow;
    window = {std::clamp(window.minimum, -FarthestValue, FarthestValue),
              std::clamp(window.maximum, -FarthestValue, FarthestValue)};
    const double centre = (window.minimum + window.maximum) / 2;
    const double leastWidth = std::max(LeastWidth, std::abs(centre) * LeastRelativeWidth);
    if (window.Width() >= leastWidth)
        return window;
    return {centre - leastWidth / 2, centre + leastWidth / 2};
}

/// The least of 1, 2, 5, 10, 20 ... times the unit that reaches the distance.
double RoundStep(double unit, double distance) {
    for (double decade = unit;; decade *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (decade * factor >= distance)
                return decade * factor;
        }
    }
}

/// Labels stand at multiples of the increment, unless the window is narrower than one.
double TickUnit(AxisWindow window, double increment) {
    return increment > 0 && increment <= window.Width() ? increment : 1;
}

/// The round multiple of the increment at which the labels stand.
double LabelStep(AxisWindow window, double increment, double labelsThatFit) {
    return RoundStep(TickUnit(window, increment), window.Width() / std::max(labelsThatFit, 1.0));
}

/// Round steps are exact multiples of the unit, but an increment such as 0.1 is not exact in binary.
bool IsWholeMultiple(double value, double step) {
    constexpr double Slack = 1e-9;
    const double multiple = value / step;
    return std::abs(multiple - std::round(multiple)) < Slack;
}

std::vector<double> MultiplesWithin(AxisWindow window, double step) {
    const double first = std::ceil(window.minimum / step);
    const double count = std::floor(window.maximum / step) - first + 1;

    std::vector<double> multiples;
    multiples.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index)
        multiples.push_back((first + index) * step);
    return multiples;
}

} // namespace

AxisWindow AxisScale::Window() const {
    if (moved_)
        return MadeDrawable(*moved_);
    if (fixed_)
        return MadeDrawable(*fixed_);
    AxisWindow window = dataBounds_.value_or(emptyWindow_);
    if (window.Width() == 0) // 0 stays at the edge, where bars stand and time begins
        window = window.minimum == 0 ? EmptyWindow : AxisWindow{window.minimum - 1, window.maximum + 1};
    return MadeDrawable(window);
}

void AxisScale::Fix(AxisWindow window) {
    fixed_ = window;
    moved_.reset();
}

std::vector<double> TickPositions(AxisWindow window, double increment, double labelsThatFit) {
    return MultiplesWithin(window, LabelStep(window, increment, labelsThatFit));
}

std::vector<double> TicksBetweenLabels(AxisWindow window, double increment, double labelsThatFit,
                                       double ticksThatFit) {
    const double unit = TickUnit(window, increment);
    const double labelStep = LabelStep(window, increment, labelsThatFit);
    const double leastStep = window.Width() / std::max(ticksThatFit, 1.0);
    double step = labelStep;
    for (double candidate = unit; candidate < labelStep;
         candidate = RoundStep(unit, candidate * NextRoundStep)) {
        if (candidate >= leastStep && IsWholeMultiple(labelStep, candidate)) {
            step = candidate;
            break;
        }
    }
    std::vector<double> ticks = MultiplesWithin(window, step);
    std::erase_if(ticks, [&](double tick) { return IsWholeMultiple(tick, labelStep); });
    return ticks;
}

} // namespace vorlan
