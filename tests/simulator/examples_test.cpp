// Every example states its output in its opening comment, and must print just that.
#include "platform/input_file.h"
#include "support/driver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Examples() {
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(SourceRoot() / "examples")) {
        if (entry.path().extension() == ".vln")
            examples.push_back(entry.path());
    }
    std::sort(examples.begin(), examples.end());
    return examples;
}

Lines StatedOutput(const fs::path& example) {
    constexpr std::string_view Indent = "     ";
    InputFile file(example);
    while (!file.Eof() && file.ReadLine() != "   Output:") {
    }
    Lines lines;
    for (std::string line = file.ReadLine(); line.starts_with(Indent); line = file.ReadLine())
        lines.push_back(line.substr(Indent.size()));
    return lines;
}

Lines PrintedOutput(const fs::path& example, Steps steps) {
    if (const fs::path input = fs::path(example).replace_extension(".in"); fs::exists(input))
        steps.push_back("input=" + input.string());
    steps.push_back("run");
    Lines lines = PrintedLines(CompiledProgram(ReadFile(example)).Perform(steps));
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

class Example : public testing::TestWithParam<fs::path> {};

TEST_P(Example, PrintsItsStatedOutput) {
    const Lines stated = StatedOutput(GetParam());
    ASSERT_FALSE(stated.empty());
    EXPECT_EQ(PrintedOutput(GetParam(), {}), stated);
    // Students change the parameters, and no answer may hang on the timing. Only the order of lines may.
    EXPECT_THAT(PrintedOutput(GetParam(), {"seed=1", "congestion", "LinkDelay=50", "ChannelTime=7"}),
                testing::UnorderedElementsAreArray(stated));
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(Examples()),
                         [](const auto& example) { return example.param.stem().string(); });

} // namespace
} // namespace vorlan::test
