// Each program in the help must print the code block that follows it.
#include "platform/input_file.h"
#include "support/driver.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vorlan::test
