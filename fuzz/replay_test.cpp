/*
 * Each target name becomes one test, which passes the target's seeds, then the files kept under
 * that name, to Try; an exception fails the test without stopping the loop.
 */
#include "target.h"

#include <gtest/gtest.h>

namespace vorlan::fuzz {
namespace {

using Replay = testing::TestWithParam<std::string>;

TEST_P(Replay, SurvivesItsSeedsAndPastFindings) {
    const std::unique_ptr<Target> target = MakeTarget(GetParam());
    const Inputs seeds = target->Seeds();
    ASSERT_FALSE(seeds.empty());

    for (const Inputs& inputs : {seeds, FilesIn("fuzz/cases/" + GetParam())}) {
        for (const auto& [name, input] : inputs) {
            // std::endl also flushes, since a crash would lose a name still in the buffer.
            std::cout << name << std::endl; // a crash leaves no other word of it
            EXPECT_NO_THROW(target->Try(input));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(TargetNames()),
                         [](const auto& target) { return target.param; });

} // namespace
} // namespace vorlan::fuzz
