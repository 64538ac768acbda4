// Which stretch of an axis is shown, and where its labels stand.
#pragma once

#include "widgets/chart/chart_data.h"

#include <optional>
#include <vector>

namespace vorlan {

/// The window is the moved one if there is one, else the fixed one, else the bounds of the data.
class AxisScale {
public:
    /// Always finite, and wide enough to tell its pixels apart.
    AxisWindow Window() const;

    std::optional<AxisWindow> DataBounds() const { return dataBounds_; }
    void SetDataBounds(std::optional<AxisWindow> bounds) { dataBounds_ = bounds; }
    void SetEmptyWindow(AxisWindow window) { emptyWindow_ = window; }

    bool IsAutomatic() const { return !fixed_ && !moved_; }
    bool IsMoved() const { return moved_.has_value(); }
    void Fix(AxisWindow window);
    void Move(AxisWindow window) { moved_ = window; }
    void UndoMove() { moved_.reset(); }

    double Increment() const { return increment_; }
    void SetIncrement(double increment) { increment_ = increment; }

private:
    std::optional<AxisWindow> dataBounds_;
    AxisWindow emptyWindow_;
    std::optional<AxisWindow> fixed_;
    std::optional<AxisWindow> moved_;
    double increment_ = 1;
};

/// Where an axis is marked, in chart units.
struct AxisMarks {
    std::vector<double> labels; // each with its tick
    std::vector<double> ticks;  // the others, between the labels
    bool operator==(const AxisMarks&) const = default;
};

/// The whole multiples within the window of a round multiple of the increment, as close together as they can
/// be when the window has room for so many labels. A window narrower than the increment gets whole numbers.
std::vector<double> TickPositions(AxisWindow window, double increment, double labelsThatFit);
/// The ticks that stand between those labels: at every multiple of the increment, unless more would not fit;
/// then at the nearest round multiple of it that divides the distance between the labels.
std::vector<double> TicksBetweenLabels(AxisWindow window, double increment, double labelsThatFit,
                                       double ticksThatFit);

} // namespace vorlan
