// Processes that share a processor take turns on it: whatever the program and the parameters, no processor is
// busy for more time than has passed, and no speedup exceeds the number of processors.
#include "platform/arithmetic.h"
#include "simulator/machine/frame.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlan::test {
namespace {

/// Writes programs in which more processes than processors are made in many ways: FORK and FORALL, with a
/// plain statement or a call (whose arguments are evaluated on the creator's processor), placed anywhere,
/// with long and short DURATIONs, loops, and the main program working and waiting between them. On a shared
/// memory the processes also take a lock around their DURATIONs and send to a channel that the main program
/// reads, and some programs end with processes that spin on a lock that is never freed.
class ProgramWriter {
public:
    explicit ProgramWriter(unsigned seed) : random_(seed) {}

    std::string Program() {
        processors_ = Draw(1, 4);
        shared_ = Draw(0, 2) > 0;
        const char* const multicomputers[] = {"FULLCONNECT", "LINE"};
        std::string text = "PROGRAM sharing;\nARCHITECTURE " +
                           std::string(shared_ ? "SHARED" : multicomputers[Draw(0, 1)]) + "(" +
                           std::to_string(processors_) + ");\n";
        text +=
            "VAR rises: ARRAY [1.." + std::to_string(Records) + "] OF REAL;\n  spent, place: ARRAY [1.." +
            std::to_string(Records) +
            "] OF INTEGER;\n  l, r, g: SPINLOCK; c: CHANNEL OF INTEGER;\n  i, j, top, total, sum: INTEGER;\n";
        text += "PROCEDURE Work(n: INTEGER);\nVAR j, s: INTEGER;\nBEGIN\n  s := 0;\n"
                "  FOR j := 1 TO n DO s := s + j;\n  DURATION(n)\nEND;\n";
        text += "PROCEDURE Send(m: INTEGER);\nVAR j: INTEGER;\nBEGIN\n  FOR j := 1 TO m DO c := j\nEND;\n";
        if (shared_) {
            // Each DURATION that it spends notes how far CLOCK rose across it, and where.
            text +=
                "PROCEDURE Spend(n: INTEGER);\nVAR t0, t1: REAL; k: INTEGER;\nBEGIN\n"
                "  t0 := CLOCK; DURATION(n); t1 := CLOCK;\n  LOCK(r); top := top + 1; k := top; UNLOCK(r);\n"
                "  IF k <= " +
                std::to_string(Records) +
                " THEN BEGIN rises[k] := t1 - t0; spent[k] := n; place[k] := %SELF END\nEND;\n";
            text +=
                "PROCEDURE Guarded(n: INTEGER);\nBEGIN\n  LOCK(l); total := total + 1; Spend(n); UNLOCK(l)\n"
                "END;\n";
        }
        text += "BEGIN\n  top := 0; total := 0; sum := 0;\n";
        int unjoined = 0;
        int sent = 0;
        statementLines_.clear();
        for (int statement = Draw(2, 7); statement > 0; --statement) {
            statementLines_.push_back(static_cast<int>(std::ranges::count(text, '\n')) + 1);
            text += "  " + Statement(unjoined, sent) + ";\n";
        }
        for (; unjoined > 0; --unjoined)
            text += "  JOIN;\n";
        if (sent > 0)
            text += "  FOR j := 1 TO " + std::to_string(sent) + " DO sum := sum + c;\n";
        endsInDeadlock_ = shared_ && Draw(0, 4) == 0;
        if (endsInDeadlock_) {
            text += "  LOCK(g);\n  FORALL i := 1 TO " + std::to_string(Draw(1, 9)) + " DO (@ i MOD " +
                    std::to_string(processors_) + ") BEGIN LOCK(g); UNLOCK(g) END;\n";
        }
        return text + "  i := 0\nEND.";
    }

    /// Switch times below, at and above the switch limit, and creation times up to 500.
    Steps Parameters() {
        const int limit = Draw(1, 80);
        const int switchTimes[] = {Draw(0, std::max(0, limit - 2)), limit - 1, limit, limit + Draw(1, 60)};
        const int creationTime = Draw(0, 1) == 0 ? Draw(0, 12) : Draw(0, 500);
        Steps steps = {"SwitchTime=" + std::to_string(switchTimes[Draw(0, 3)]),
                       "SwitchLimit=" + std::to_string(limit),
                       "CreationTime=" + std::to_string(creationTime),
                       "LinkDelay=" + std::to_string(Draw(0, 30)),
                       "MsgInitTime=" + std::to_string(Draw(0, 5)),
                       "ChannelTime=" + std::to_string(Draw(0, 9)),
                       "alarm=" + std::to_string(UnendingRun)}; // a run that never ends stops there
        if (Draw(0, 1) == 0)
            steps.push_back("seed=" + std::to_string(Draw(1, 1000))); // speeds that are not whole
        if (Draw(0, 3) == 0)
            steps.push_back("congestion");
        steps.push_back("run");
        return steps;
    }

    /// The line of one of the statements that the main program makes and runs.
    int LineOfAStatement(unsigned choice) const { return statementLines_[choice % statementLines_.size()]; }

    /// Whether all its processes are left waiting for one another at the end.
    bool EndsInDeadlock() const { return endsInDeadlock_; }

    static constexpr int Records = 200;
    static constexpr int UnendingRun = 1000000;

private:
    int Draw(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }

    std::string Duration(int longest) {
        const std::string n = std::to_string(Draw(0, longest));
        if (!shared_)
            return "DURATION(" + n + ")";
        switch (Draw(0, 2)) {
        case 0: return "DURATION(" + n + ")";
        case 1: return "Spend(" + n + ")";
        default: return "Guarded(" + n + ")"; // a lock held across it
        }
    }

    std::string Work() {
        switch (Draw(0, 3)) {
        case 0: return Duration(600);
        case 1: return "Work(" + std::to_string(Draw(0, 40)) + ")";
        case 2: return "BEGIN " + Duration(60) + "; Work(" + std::to_string(Draw(0, 20)) + ") END";
        default: return "BEGIN Work(" + std::to_string(Draw(0, 20)) + "); " + Duration(200) + " END";
        }
    }

    std::string Statement(int& unjoined, int& sent) {
        const std::string where = std::to_string(Draw(0, processors_ - 1));
        switch (Draw(0, 7)) {
        case 0:
        case 1: ++unjoined; return "FORK (@ " + where + ") " + Work();
        case 2:
            return "FORALL i := 1 TO " + std::to_string(Draw(1, 9)) + " DO (@ i MOD " +
                   std::to_string(processors_) + ") " + Work();
        case 3: return "FORALL i := 1 TO " + std::to_string(Draw(1, 5)) + " DO (@ " + where + ") " + Work();
        case 4: {
            const int values = Draw(1, 6);
            sent += values;
            ++unjoined;
            return "FORK (@ " + where + ") Send(" + std::to_string(values) + ")";
        }
        case 5: return Work();
        case 6:
            if (shared_) {
                // One waits for a lock that a process elsewhere holds, behind one that works where it is.
                const std::string other = std::to_string(Draw(0, processors_ - 1));
                unjoined += 3;
                return "BEGIN FORK (@ " + other + ") Guarded(" + std::to_string(Draw(0, 600)) +
                       "); FORK (@ " + where + ") BEGIN DURATION(" + std::to_string(Draw(0, 60)) +
                       "); Guarded(" + std::to_string(Draw(0, 600)) + ") END; FORK (@ " + where +
                       ") DURATION(" + std::to_string(Draw(0, 1200)) + ") END";
            }
            return Work();
        default:
            if (unjoined == 0)
                return Work();
            --unjoined;
            return "JOIN";
        }
    }

    std::mt19937 random_;
    int processors_ = 1;
    bool shared_ = true;
    bool endsInDeadlock_ = false;
    std::vector<int> statementLines_;
};

double GlobalReal(const ProgramTables& tables, const Machine& machine, std::string_view name, int32_t index) {
    const auto entry = std::find_if(tables.tab.begin(), tables.tab.end(), [&](const IdentifierEntry& e) {
        return e.NAME == PaddedName(name) && e.LEV == 1;
    });
    const int32_t address = MainFrame + entry->ADR + index - 1;
    return WordToReal(machine.Stack[address], machine.RealStore[address]);
}

// Every run ends, in the deadlock report where all its processes wait. A processor runs one process at a
// time, so none is busy for longer than the run took, no speedup is above the processors used, and CLOCK
// rises across DURATION(n) by at least n units of the processor's own speed.
TEST(SharedProcessors, AreNeverBusierThanTimeAllowsInGeneratedPrograms) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        ProgramWriter writer(seed);
        const std::string source = writer.Program();
        const Steps steps = writer.Parameters();
        SCOPED_TRACE(source);
        SCOPED_TRACE(testing::PrintToString(steps));
        CompiledProgram program(source);
        program.Perform(steps);
        const Machine& machine = *program.session.machine;
        ASSERT_EQ(machine.ProgramStatus, writer.EndsInDeadlock() ? Status::stDeadlock : Status::stFinished);

        const double parallelTime = machine.MainProcess().time;
        for (const ProcessorRecord& processor : machine.ProcessorTable) {
            EXPECT_LE(Percent(processor.virtime, machine.Clock), FullPercent);
            EXPECT_LE(processor.virtime, parallelTime);
        }
        EXPECT_LE(machine.SeqTime / parallelTime, machine.ProcessorsUsed);

        const ProgramTables& tables = program.session.tables;
        const auto records = std::min<int32_t>(static_cast<int32_t>(GlobalReal(tables, machine, "top", 1)),
                                               ProgramWriter::Records);
        for (int32_t k = 1; k <= records; ++k) {
            const double rise = GlobalReal(tables, machine, "rises", k);
            const double spent = GlobalReal(tables, machine, "spent", k);
            const auto processor = static_cast<size_t>(GlobalReal(tables, machine, "place", k));
            EXPECT_GE(rise, spent * machine.ProcessorTable[processor].speed * (1 - 1e-12)) << "record " << k;
        }
    }
}

bool Shows(const Lines& transcript, std::string_view text) {
    return std::ranges::any_of(transcript, [&](const std::string& line) { return line.starts_with(text); });
}

// A stop undoes the fetch of the instruction at which it stops, and the run goes on from there: the
// processors' latest times, and so every time, come out as if there had been no stop.
TEST(SharedProcessors, TakeTurnsAtTheSameTimesWhenTheRunStopsOnTheWay) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        ProgramWriter writer(seed);
        const std::string source = writer.Program();
        const Steps steps = writer.Parameters();
        SCOPED_TRACE(source);
        SCOPED_TRACE(testing::PrintToString(steps));
        CompiledProgram plain(source);
        plain.Perform(steps);
        const Machine& unstopped = *plain.session.machine;
        const Status ending = writer.EndsInDeadlock() ? Status::stDeadlock : Status::stFinished;
        ASSERT_EQ(unstopped.ProgramStatus, ending);

        // Halfway through the run, and at a statement of the main program, which it always reaches.
        const std::pair<std::string, std::string> stops[] = {
            {"alarm=" + std::to_string(std::max(10, static_cast<int>(unstopped.Clock / 2))),
             "Alarm Went Off"},
            {"break=" + std::to_string(writer.LineOfAStatement(seed)), "Break At"}};
        for (const auto& [stop, report] : stops) {
            SCOPED_TRACE(stop);
            CompiledProgram program(source);
            Steps stopping = steps;
            stopping.insert(stopping.end() - 1, stop);
            stopping.insert(stopping.end(), 60, "continue");
            EXPECT_TRUE(Shows(program.Perform(stopping), report));
            const Machine& machine = *program.session.machine;
            ASSERT_EQ(machine.ProgramStatus, ending);
            EXPECT_EQ(machine.MainProcess().time, unstopped.MainProcess().time);
            EXPECT_EQ(machine.SeqTime, unstopped.SeqTime);
            for (int32_t number = 0; number < 4; ++number) {
                EXPECT_EQ(machine.ProcessorTable[number].virtime, unstopped.ProcessorTable[number].virtime);
                EXPECT_EQ(machine.ProcessorTable[number].latest, unstopped.ProcessorTable[number].latest);
            }
        }
    }
}

} // namespace
} // namespace vorlan::test
