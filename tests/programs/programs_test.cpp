/*
 * Every .vln program in the programs folder becomes a test that compares its transcript with the
 * .out file beside it. The folder is listed when the tests are registered, so a new program needs
 * files but no code here. A .steps file replaces the single step "run", and an .in file is copied
 * next to the compiled program before it is performed.
 */
#include "platform/input_file.h"
#include "support/driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan::test {
namespace {

std::filesystem::path ProgramsFolder() {
    return SourceRoot() / "tests/programs";
}

std::vector<std::string> ProgramNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ProgramsFolder())) {
        if (file.path().extension() == ".vln")
            names.push_back(file.path().stem());
    }
    // Directory iteration has no fixed order; sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

Lines LinesOf(const std::filesystem::path& path) {
    Lines lines;
    for (InputFile file(path); !file.Eof();)
        lines.push_back(file.ReadLine());
    return lines;
}

Lines WithoutBlanks(Lines lines) {
    // For a line of blanks alone the search gives npos, which plus 1 wraps to 0, so the whole line
    // is erased and then dropped.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    std::erase(lines, "");
    return lines;
}

using Program = testing::TestWithParam<std::string>;

TEST_P(Program, GivesItsTranscript) {
    const auto file = [](const char* extension) { return ProgramsFolder() / (GetParam() + extension); };
    const Lines expected = WithoutBlanks(LinesOf(file(".out")));
    const Steps steps = exists(file(".steps")) ? LinesOf(file(".steps")) : Steps{"run"};

    CompiledProgram program(ReadFile(file(".vln")));
    if (exists(file(".in")))
        std::filesystem::copy_file(file(".in"), program / (GetParam() + ".in"));
    const Lines transcript = program.Perform(steps);

    // If PrintedLines would take something out of the expected text, the whole transcript is
    // compared; otherwise only its printed lines are.
    const bool boxesCount = PrintedLines(expected) != expected;
    EXPECT_EQ(WithoutBlanks(boxesCount ? transcript : PrintedLines(transcript)), expected);
}

INSTANTIATE_TEST_SUITE_P(, Program, testing::ValuesIn(ProgramNames()),
                         [](const auto& program) { return program.param; });

} // namespace
} // namespace vorlan::test
