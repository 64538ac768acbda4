/*
 * Times whole runs as a user of the window sees them. One group of figures is held against the
 * driver's time for the same workload, measured in the same benchmark. The other compares a run
 * with one of a quarter of its size, including the opening of the channel watches. Each try builds
 * its own User, so nothing is carried over from one to the next.
 */
#include "window/runs.h"

#include "measuring.h"
#include "window/user.h"

#include <cmath>

namespace vorlan::bench {
namespace {

/// From Run until the output is painted and the box with the statistics has been dismissed.
double RunSeconds(User& user, const Workload& workload) {
    user.Compile(workload.Source());
    // Compiling comes before the clock starts. The answer is checked after it stops, so neither
    // counts towards the run.
    const double seconds = user.SecondsToShow(user.Window("Result"), [&] { user.Choose("mcRun"); });
    user.CheckAnswer(workload);
    return seconds;
}

double WindowSeconds(Scale scale, const Workload& workload) {
    return Best(scale, [&] {
        User user;
        return RunSeconds(user, workload);
    });
}

// Adds the time of the run to that of opening the watches, so work that moves from one to the
// other does not change the figure.
double WatchedSeconds(Scale scale, const Workload& workload) {
    return Best(scale, [&] {
        User user;
        const double running = RunSeconds(user, workload);
        return running +
               user.SecondsToShow(user.Window("ChanWatchFm"), [&] { user.Choose("mcChanWatches"); });
    });
}

/// 1.3 times the driver's time and a tenth of a second, in whole hundredths.
double AllowedSeconds(double driverSeconds) {
    // A driver time of 0.33 s gives 0.529, which is rounded to 0.53 s. The fixed tenth matters
    // most for short runs, where 30 percent would be very little.
    return std::round((1.3 * driverSeconds + 0.1) * 100) / 100;
}

} // namespace

void MeasureRunsAgainstDriver(Scale scale, const Workloads& workloads) {
    for (const Workload& workload :
         {workloads.sieve, workloads.fibonacci, workloads.matrix, workloads.workInOne, workloads.workInMany,
          workloads.queue, workloads.processes, workloads.heap, workloads.ring, workloads.lines})
        PrintFigure(workload.name + " in the window", WindowSeconds(scale, workload), "s",
                    AllowedSeconds(DriverSeconds(scale, workload)));
}

void MeasureWatchGrowth(Scale scale, const Workload& writes) {
    // Cost in proportion to the number of writes gives about 4, so a limit of 5 shows growth that
    // is clearly faster.
    PrintFigure("repeated writes in the channel watches, 4 times as many",
                WatchedSeconds(scale, writes) / WatchedSeconds(scale, writes.Quarter()), "x", 5);
}

} // namespace vorlan::bench
