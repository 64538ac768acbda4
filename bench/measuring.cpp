/*
 * Takes times and prints them as aligned rows. DriverSeconds rests on the two simpler timers: Best
 * repeats a whole measurement, and Seconds, inside it, times the run step alone.
 */
#include "measuring.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vorlan::bench {

// The steady clock is used because it cannot jump when the system's time is set.
double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(Scale scale, const std::function<double()>& measure) {
    const int tries = scale == Scale::full ? 5 : 1;
    double best = measure();
    for (int attempt = 1; attempt < tries; ++attempt)
        best = std::min(best, measure());
    return best;
}

double DriverSeconds(Scale scale, const Workload& workload, const test::Steps& steps) {
    return Best(scale, [&] {
        // Each try compiles a new program, so no try starts from the state that another has left,
        // and compiling stays outside the timed part.
        test::CompiledProgram program(workload.Source());
        program.Perform(steps);
        test::Lines transcript;
        const double seconds = Seconds([&] { transcript = program.Perform({"run"}); });
        const test::Lines printed = test::PrintedLines(transcript);
        // The answer is the last line printed. With no lines, back() would be undefined, so a word
        // that cannot match a number takes its place and shows up in the error.
        workload.CheckAnswer(printed.empty() ? "nothing" : printed.back());
        return seconds;
    });
}

void PrintFigure(const std::string& what, double figure, const std::string& unit) {
    std::printf("%-66s %8.2f %s\n", what.c_str(), figure, unit.c_str());
    std::fflush(stdout);
}

void PrintFigure(const std::string& what, double figure, const std::string& unit, double target) {
    std::printf("%-66s %8.2f %-3s (at most %g)%s\n", what.c_str(), figure, unit.c_str(), target,
                figure <= target ? "" : "  MISSED");
    std::fflush(stdout);
}

} // namespace vorlan::bench
