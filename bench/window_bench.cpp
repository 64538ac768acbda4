// Measures the whole environment, painting included.   Usage: window_bench [--small]
#include "window/editing.h"
#include "window/runs.h"
#include "window/views.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace vorlan::bench;
    // Qt needs this object before any widget is made, and here it outlives every User. It also
    // takes its own options out of the arguments, so --small may follow them and still be found in
    // first place.
    const QApplication qt(argc, argv);
    try {
        const Scale scale = ScaleFromArguments(argc, argv);
        const Workloads workloads(scale);
        MeasureStartUp(scale);
        MeasureCompile(scale);
        MeasureWatchGrowth(scale, workloads.writes);
        MeasureRunsAgainstDriver(scale, workloads);
        MeasureViews(scale, workloads);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
