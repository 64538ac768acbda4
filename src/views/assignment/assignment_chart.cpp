/*
 * Draws the process assignment chart from the simulator's chart files. LoadChart reads the run's
 * summary to size both axes, then hands the assignment records to AssignmentContent and shows the
 * markers that come back in the stepping chart.
 */
#include "views/assignment/assignment_chart.h"

#include "views/assignment/assignment_model.h"
#include "views/chart_titles.h"
#include "views/stepping_chart.h"

namespace vorlan {
namespace {

/// High enough for a label between two rows.
constexpr QSize InitialSize{640, 440};

ChartStyle AssignmentStyle() {
    return {.title = "Process Assignment onto Processors",
            .bottomTitle = TimeAxisTitle,
            .leftTitle = ProcessorAxisTitle,
            .solidLeftGrid = true};
}

} // namespace

TAssignmentFm::TAssignmentFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "Chart5Fm", "Process Assignment Chart", {.placement = Placement::cascaded}),
      files_(files), view_(new SteppingChart(*this, "Chart5", AssignmentStyle())) {
    resize(InitialSize);
}

void TAssignmentFm::LoadChart() {
    // Comes before the reading, so a file error raised below leaves an empty chart rather than the
    // last run's.
    ClearChart();
    const GeneralData summary = ReadGeneralData(files_);
    view_->SetupAxes(TimeAxis(summary.parallelTime), ProcessorAxis(summary.processorsUsed));
    view_->SetContent(AssignmentContent(ReadAssignments(files_)));
}

void TAssignmentFm::ClearChart() {
    view_->Chart().Clear();
}

} // namespace vorlan
