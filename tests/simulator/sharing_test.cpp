// Processes that share a processor take turns on it: whatever the program and the parameters, no processor is
// busy for more time than has passed, and no speedup exceeds the number of processors.
#include "platform/arithmetic.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vorlan::test {
namespace {

/// Writes programs in which more processes than processors are made in many ways: FORK and FORALL, with a
/// plain statement or a call (whose arguments are evaluated on the creator's processor), placed anywhere,
/// with long and short DURATIONs, loops, and the main program working and waiting between them.
class ProgramWriter {
public:
    explicit ProgramWriter(unsigned seed) : random_(seed) {}

    std::string Program() {
        const int processors = Draw(1, 4);
        const char* const topologies[] = {"SHARED", "FULLCONNECT", "LINE"};
        std::string text = "PROGRAM sharing;\nARCHITECTURE " + std::string(topologies[Draw(0, 2)]) + "(" +
                           std::to_string(processors) + ");\nVAR i: INTEGER;\n";
        text += "PROCEDURE Work(n: INTEGER);\nVAR j, s: INTEGER;\nBEGIN\n  s := 0;\n"
                "  FOR j := 1 TO n DO s := s + j;\n  DURATION(n)\nEND;\n";
        text += "BEGIN\n";
        int unjoined = 0;
        for (int statement = Draw(2, 7); statement > 0; --statement) {
            text += "  " + Statement(processors, unjoined) + ";\n";
        }
        for (; unjoined > 0; --unjoined)
            text += "  JOIN;\n";
        return text + "  i := 0\nEND.";
    }

    Steps Parameters() {
        Steps steps = {
            "SwitchTime=" + std::to_string(Draw(0, 9)), "SwitchLimit=" + std::to_string(Draw(1, 80)),
            "CreationTime=" + std::to_string(Draw(0, 12)), "LinkDelay=" + std::to_string(Draw(0, 30)),
            "MsgInitTime=" + std::to_string(Draw(0, 5))};
        if (Draw(0, 3) == 0)
            steps.push_back("seed=" + std::to_string(Draw(1, 1000))); // speeds that are not whole
        if (Draw(0, 3) == 0)
            steps.push_back("congestion");
        steps.push_back("run");
        return steps;
    }

private:
    int Draw(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }

    std::string Work() {
        const int kind = Draw(0, 2);
        if (kind == 0)
            return "DURATION(" + std::to_string(Draw(0, 600)) + ")";
        if (kind == 1)
            return "Work(" + std::to_string(Draw(0, 40)) + ")";
        return "BEGIN DURATION(" + std::to_string(Draw(0, 60)) + "); Work(" + std::to_string(Draw(0, 20)) +
               ") END";
    }

    std::string Statement(int processors, int& unjoined) {
        const std::string where = std::to_string(Draw(0, processors - 1));
        switch (Draw(0, 5)) {
        case 0:
        case 1: ++unjoined; return "FORK (@ " + where + ") " + Work();
        case 2:
            return "FORALL i := 1 TO " + std::to_string(Draw(1, 9)) + " DO (@ i MOD " +
                   std::to_string(processors) + ") " + Work();
        case 3: return "FORALL i := 1 TO " + std::to_string(Draw(1, 5)) + " DO (@ " + where + ") " + Work();
        case 4: return Work();
        default:
            if (unjoined == 0)
                return Work();
            --unjoined;
            return "JOIN";
        }
    }

    std::mt19937 random_;
};

TEST(SharedProcessors, AreNeverBusierThanTimeAllowsInGeneratedPrograms) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        ProgramWriter writer(seed);
        const std::string source = writer.Program();
        const Steps steps = writer.Parameters();
        SCOPED_TRACE(source);
        SCOPED_TRACE(testing::PrintToString(steps));
        CompiledProgram program(source);
        program.Perform(steps);
        const Machine& machine = *program.session.machine;
        ASSERT_EQ(machine.ProgramStatus, Status::stFinished);

        const double parallelTime = machine.MainProcess().time;
        for (const ProcessorRecord& processor : machine.ProcessorTable) {
            EXPECT_LE(Percent(processor.virtime, machine.Clock), FullPercent);
            EXPECT_LE(processor.virtime, parallelTime);
        }
        EXPECT_LE(machine.SeqTime / parallelTime, machine.ProcessorsUsed);
    }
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

        const std::string stops[] = {"alarm=" + std::to_string(10 + seed * 7 % 300),
                                     "break=" + std::to_string(8 + seed % 8)};
        for (const std::string& stop : stops) {
            SCOPED_TRACE(stop);
            CompiledProgram program(source);
            Steps stopping = steps;
            stopping.insert(stopping.end() - 1, stop);
            stopping.insert(stopping.end(), 30, "continue");
            program.Perform(stopping);
            const Machine& machine = *program.session.machine;
            ASSERT_EQ(machine.ProgramStatus, Status::stFinished);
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
