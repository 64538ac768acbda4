/*
 * Shows the utilization of each processor over time in a chart of fixed size, with a legend for
 * the four quarters. The constructor sets up an empty chart, and LoadChart clears it, reads the
 * run summary and the profile, and sets the axes before the content.
 */
#include "views/profile/profile_chart.h"

#include "views/chart_titles.h"
#include "views/profile/profile_model.h"
#include "views/stepping_chart.h"
#include "widgets/legend_strip.h"

namespace vorlan {
namespace {

constexpr QSize WindowSize{404, 301};
constexpr int StripHeight = 21;
constexpr int IntervalsShown = 10;

ChartStyle ProfileStyle() {
    return {.title = "Processor Percent Utilization",
            .foot = TimeAxisTitle,
            .leftTitle = ProcessorAxisTitle,
            .rightTitle = UtilizationAxisTitle,
            .solidLeftGrid = true};
}

// The ranges follow the order of ProfileLevelColours, which ProfileContent uses for its rectangles
// too, so a change of one needs the other.
LegendStrip* MakeLevelLegend() {
    constexpr SwatchShape Square = SwatchShape::Square;
    return new LegendStrip("PaintBox1", StripHeight, White,
                           {{Square, ProfileLevelColours[0], 10, "0% - 25%"},
                            {Square, ProfileLevelColours[1], 112, "25% - 50%"},
                            {Square, ProfileLevelColours[2], 214, "50% - 75%"},
                            {Square, ProfileLevelColours[3], 316, "75% - 100%"}});
}

} // namespace

TProfileFm::TProfileFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart2Fm", "Program Performance Profile", {.placement = Placement::cascaded}),
      files_(files), view_(new SteppingChart(*this, "Chart2", ProfileStyle(), MakeLevelLegend())) {
    setFixedSize(WindowSize);
    view_->Chart().AllowZoom(false);
    view_->Chart().SetPanning(Panning::None);
}

void TProfileFm::LoadChart() {
    // Cleared before reading, so a failure or a run without a profile leaves an empty chart and
    // not the previous one.
    ClearChart();
    const GeneralData summary = ReadGeneralData(files_);
    const std::optional<Profile> profile = ReadProfile(files_);
    if (!profile)
        return;
    // The interval length comes from the profile, the end of the axis and the number of processors
    // from the summary.
    view_->SetupAxes(TimeAxis(profile->step, IntervalsShown, summary.parallelTime),
                     ProcessorAxis(summary.processorsUsed));
    view_->SetContent(ProfileContent(profile->samples));
}

void TProfileFm::ClearChart() {
    view_->Chart().Clear();
}

} // namespace vorlan
