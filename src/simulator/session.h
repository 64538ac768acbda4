// Everything that is known about one program and its run. The application owns one; a test may own several.
#pragma once

#include "compiler/program_tables.h"
#include "simulator/charts/chart_files.h"
#include "simulator/charts/chart_recorder.h"
#include "simulator/command_block.h"
#include "simulator/debugger/debugger_state.h"
#include "simulator/machine/machine.h"
#include "simulator/parameters.h"
#include "simulator/work_files.h"

#include <filesystem>
#include <memory>

namespace vorlan {

class ChannelWatch;

struct Session {
    /// The temporary folder is taken, or a private one made (TempFolder).
    explicit Session(const std::filesystem::path& tempDir)
        : charts(tempDir), files(charts), recorder(charts) {}

    /// After a clean compile: restores the defaults and forgets the last program's run and its chart files.
    void PrepareInterpreter();
    /// Builds a fresh machine and starts the chart data files.
    void StartRun(bool profileChecked, ChannelWatch& watch);
    /// Gives up the machine and whatever refers to it.
    void EndRun();
    /// Writes out all that the run has buffered: chart data, program output and graph.
    void CompleteFiles();

    /// There is a run, and its main process has not ended.
    bool HasLiveRun() const { return machine && !machine->HasEnded(); }
    /// There is a run, and it can be continued.
    bool IsAtBreak() const { return machine && machine->ProgramStatus == Status::stBreak; }

    /// Before the work files, which are written into its temporary folder.
    ChartFiles charts;
    WorkFiles files;
    ProgramTables tables;
    /// The tables hold a clean compile. Set by PrepareInterpreter, cleared by Program Reset and by a compile.
    bool runnable = false;
    SimulationParameters parameters;
    DebuggerState debugger;
    CommandBlock command;
    ChartRecorder recorder;
    /// The machine of the current run: null before Run and after Program Reset.
    std::unique_ptr<Machine> machine;
};

} // namespace vorlan
