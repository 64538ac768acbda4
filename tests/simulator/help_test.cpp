// Each program in the help must print the code block that follows it, and the README's first program what the
// README says.
#include "platform/input_file.h"
#include "support/driver.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vorlan::test {
namespace {

std::vector<Lines> CodeBlocks(const std::filesystem::path& help) {
    constexpr std::string_view CodeMark = "\\c ";
    std::vector<Lines> blocks;
    bool inBlock = false;
    for (InputFile file(help); !file.Eof();) {
        const std::string line = file.ReadLine();
        const bool isCode = (line + " ").starts_with(CodeMark);
        if (isCode && !inBlock)
            blocks.emplace_back();
        if (line.starts_with(CodeMark))
            blocks.back().push_back(line.substr(CodeMark.size()));
        inBlock = isCode;
    }
    return blocks;
}

TEST(Help, ItsProgramsPrintWhatItSays) {
    const std::vector<Lines> blocks = CodeBlocks(SourceRoot() / "docs" / "help.but");
    int programs = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i].front().starts_with("PROGRAM "))
            continue;
        std::string source;
        for (const std::string& line : blocks[i])
            source += line + "\n";
        EXPECT_EQ(PrintedLines(CompiledProgram(source).Perform({"run"})), blocks.at(i + 1)) << source;
        ++programs;
    }
    EXPECT_GT(programs, 0);
}

/// The lines of the first block of code after the heading, without the indent of the block's fence.
std::string CodeAfter(const std::filesystem::path& markdown, const std::string& heading) {
    InputFile file(markdown);
    while (!file.Eof() && file.ReadLine() != heading) {
    }
    std::string fence;
    while (!file.Eof() && !fence.ends_with("```pascal"))
        fence = file.ReadLine();
    const size_t indent = fence.find('`');
    std::string code;
    for (std::string line = file.ReadLine(); !file.Eof() && !line.ends_with("```"); line = file.ReadLine())
        code += line.substr(std::min(indent, line.size())) + "\n";
    return code;
}

TEST(Readme, ItsFirstProgramPrintsTheSum) {
    const std::string program = CodeAfter(SourceRoot() / "README.md", "## A first program");
    ASSERT_TRUE(program.starts_with("PROGRAM ")) << program;
    EXPECT_THAT(PrintedLines(CompiledProgram(program).Perform({"run"})),
                testing::ElementsAre("The sum is 30"));
}

} // namespace
} // namespace vorlan::test
