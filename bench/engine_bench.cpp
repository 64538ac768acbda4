// Measures the simulator without a window.   Usage: engine_bench [--small]
#include "measuring.h"
#include "platform/error.h"

#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <limits>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::bench {
namespace {

// What a child process leaves behind: the first line it printed that is not empty, the time from
// its start to its end, and its largest resident size.
struct Finished {
    std::string firstLine;
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs a program in the folder and waits for it to end, with its standard output going to a file
// there. The words are taken by value because the argument vector needs writable char pointers.
// Those pointers lead into the strings, so the words must not change until the child has started.
Finished RunCommand(const test::ScratchFolder& folder, std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions take effect in the order in which they are added. The child is in the folder by
    // the time it opens "output", so the relative name leads there and not to the benchmark's own
    // directory.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRWXU);
    rusage usage{};
    // A spawn that fails leaves this value alone, so the test for 0 below catches it along with a
    // child that exits with another code or is ended by a signal.
    int status = -1;
    const double seconds = Seconds([&] {
        pid_t child = 0;
        // wait4 gives the usage of this one child, where getrusage would give the largest peak
        // among all children that have been waited for.
        if (posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0)
            wait4(child, &status, 0, &usage);
    });
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0)
        throw Error(words.front() + " failed");

    InputFile output(folder / "output");
    std::string line;
    // Empty lines at the start are skipped. If the child prints nothing else, the line stays
    // empty, and CheckAnswer refuses it in the callers.
    while (line.empty() && !output.Eof())
        line = output.ReadLine();
    // Linux counts ru_maxrss in kilobytes, so 65536 becomes 64 MB.
    return {line, seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

// Runs the driver as a process of its own, since a peak taken inside the benchmark would include
// whatever the benchmark itself holds.
double PeakMegabytes(const Workload& workload) {
    const test::ScratchFolder folder;
    WriteFile(folder / "program.vln", workload.Source());
    const Finished run = RunCommand(folder, {VORLAN_DRIVE, "program.vln"});
    workload.CheckAnswer(run.firstLine);
    return run.peakMegabytes;
}

void MeasureMemory(const Workloads& workloads) {
    // This row uses the small Fibonacci program even in a full benchmark, so it shows what the
    // driver needs before the workload matters. The next row follows the chosen scale.
    PrintFigure("peak memory, small program", PeakMegabytes(Workloads(Scale::small).fibonacci), "MB", 64);
    PrintFigure("peak memory, all messages queued", PeakMegabytes(workloads.queue), "MB", 160);
}

double LuaSeconds(Scale scale, const Workload& workload) {
    return Best(scale, [&] {
        // The script is named by its full place in the sources, as the child works in a scratch
        // folder. It gets the size as an argument, where the other language has it written into
        // the source. The time includes starting the interpreter, while DriverSeconds times the
        // run step alone.
        const Finished run = RunCommand({}, {"lua5.4", workload.File(".lua"), std::to_string(workload.size)});
        workload.CheckAnswer(run.firstLine);
        return run.seconds;
    });
}

// Ratios are averaged by multiplying, so that twice as slow and twice as fast cancel out. Ratios
// of 1, 2 and 4 give a product of 8 and a mean of 2.
void MeasureAgainstLua(Scale scale, const Workloads& workloads) {
    double product = 1;
    for (const Workload& workload : {workloads.sieve, workloads.fibonacci, workloads.matrix}) {
        const double seconds = DriverSeconds(scale, workload);
        const double ratio = seconds / LuaSeconds(scale, workload);
        PrintFigure(workload.name, seconds, "s");
        PrintFigure(workload.name + " against Lua", ratio, "x");
        product *= ratio;
    }
    // The cube root fits the three workloads in the loop. Adding or removing one calls for another
    // root.
    PrintFigure("geometric mean against Lua", std::cbrt(product), "x", 2.5);
}

// The same instructions are executed in each of these runs, apart from the few that create the processes.
void MeasureOverheads(Scale scale, const Workloads& workloads) {
    const std::string unreachedLine = "break=16";
    const double inOne = DriverSeconds(scale, workloads.workInOne);
    const double inMany = DriverSeconds(scale, workloads.workInMany);
    PrintFigure("512 processes against one", inMany / inOne, "x", 3);
    // Each workload travels with its own plain time, so that a ratio compares a program with
    // itself and shows the cost of the extra step alone.
    for (const auto& [workload, plain] :
         {std::pair{workloads.workInOne, inOne}, {workloads.workInMany, inMany}}) {
        // The extra step is performed before the clock starts, so what counts is its effect on the
        // run and not the setting of it.
        PrintFigure(workload.name + " with speed variation",
                    DriverSeconds(scale, workload, {"seed=1"}) / plain, "x", 2);
        PrintFigure(workload.name + " with a breakpoint",
                    DriverSeconds(scale, workload, {unreachedLine}) / plain, "x", 2);
    }
}

// Compares each workload with a quarter of its size. Time that grows in proportion gives about 4,
// and time that grows with the square gives about 16, so the limit of 5 leaves room for a little
// noise but not for a worse order of growth.
void MeasureGrowth(Scale scale, const Workloads& workloads) {
    for (const Workload& workload : {workloads.queue, workloads.processes, workloads.heap})
        PrintFigure(workload.name + ", 4 times as large",
                    DriverSeconds(scale, workload) / DriverSeconds(scale, workload.Quarter()), "x", 5);
}

// Compares a run that writes files with the bare cost of writing the same bytes. An untimed run
// supplies the files, and their contents are held in memory so that reading them stays out of the
// comparison.
void MeasureChartFiles(Scale scale, const Workload& ring) {
    test::CompiledProgram program(ring.Source());
    program.Perform({"run"});
    // The files of a long run are larger than any that a window shows.
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(program.session.files.TempDir()))
        contents.push_back(ReadFile(file.path(), std::numeric_limits<size_t>::max()));

    const double justWriting = Best(scale, [&] {
        // The folder is made outside the inner timing, so neither making nor removing it counts.
        // Each try gets a new one and so creates its files afresh.
        const test::ScratchFolder folder;
        return Seconds([&] {
            // The stream is a temporary that closes at the end of its statement, so the time
            // includes flushing and closing each file.
            for (size_t file = 0; file < contents.size(); ++file)
                std::ofstream(folder / std::to_string(file), std::ios::binary) << contents[file];
        });
    });
    const double seconds = DriverSeconds(scale, ring);
    PrintFigure("ring", seconds, "s");
    PrintFigure("ring against just writing its files", seconds / justWriting, "x", 8);
}

} // namespace
} // namespace vorlan::bench

int main(int argc, char** argv) {
    using namespace vorlan::bench;
    // An error in one measurement ends the rest and gives exit code 1. Rows printed before it
    // remain, as PrintFigure flushes each one.
    try {
        const Scale scale = ScaleFromArguments(argc, argv);
        const Workloads workloads(scale);
        MeasureMemory(workloads); // first, as a child's peak starts from the size of this process
        MeasureAgainstLua(scale, workloads);
        MeasureOverheads(scale, workloads);
        MeasureGrowth(scale, workloads);
        MeasureChartFiles(scale, workloads.ring);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
