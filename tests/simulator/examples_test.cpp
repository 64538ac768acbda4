// Every example states its output in its opening comment, and must print just that; and the engine's two
// loops must run it alike.
#include "platform/arithmetic.h"
#include "platform/input_file.h"
#include "support/driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <sstream>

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

Steps WithInputAndRun(const fs::path& example, Steps steps) {
    if (const fs::path input = fs::path(example).replace_extension(".in"); fs::exists(input))
        steps.push_back("input=" + input.string());
    steps.push_back("run");
    return steps;
}

Lines PrintedOutput(const fs::path& example, const Steps& steps) {
    Lines lines = PrintedLines(CompiledProgram(ReadFile(example)).Perform(WithInputAndRun(example, steps)));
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

/// The transcript and every file that the run leaves in the temporary folder, by name.
struct RunRecord {
    Lines transcript;
    std::map<std::string, std::string> files;
};

RunRecord Record(const fs::path& example, const Steps& steps) {
    CompiledProgram program(ReadFile(example));
    RunRecord record{program.Perform(WithInputAndRun(example, steps))};
    for (const auto& entry : fs::directory_iterator(program.session.files.TempDir()))
        record.files[entry.path().filename().string()] = ReadFile(entry.path());
    return record;
}

/// The names of the files that one of the records lacks or holds otherwise than the other.
std::vector<std::string> FilesThatDiffer(const RunRecord& one, const RunRecord& other) {
    std::vector<std::string> names;
    for (const auto& [name, content] : one.files) {
        if (const auto file = other.files.find(name); file == other.files.end() || file->second != content)
            names.push_back(name);
    }
    for (const auto& [name, content] : other.files) {
        if (!one.files.contains(name))
            names.push_back(name);
    }
    return names;
}

std::string WithoutLine(const std::string& text, size_t number) {
    std::istringstream lines(text);
    std::string kept;
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (++count != number)
            kept += line + '\n';
    }
    return kept;
}

// The engine runs plain instructions in a fast loop of its own, unless something watches every instruction,
// as a memory range does. Either way the run must be the same. What the range adds is left out: its records
// of the accesses, and the highest location of the memory chart (the 8th line of the run summary), which
// follows them. That the records are there shows that the run went one instruction at a time.
TEST_P(Example, RunsTheSameOneInstructionAtATime) {
    const Steps settings[] = {{},
                              {"seed=5", "congestion", "profile=3", "LinkDelay=25", "PacketSize=2",
                               "MsgInitTime=4", "SwitchTime=2", "SwitchLimit=13", "CreationTime=9",
                               "ChannelTime=6"}};
    const std::string accesses(FileName(ChartFile::MemAccessFile));
    const std::string summary(FileName(ChartFile::GenDataFile));
    for (Steps steps : settings) {
        RunRecord fast = Record(GetParam(), steps);
        steps.push_back("memory=0.." + std::to_string(MaxInt));
        RunRecord single = Record(GetParam(), steps);

        EXPECT_EQ(fast.files.at(accesses), "");
        EXPECT_NE(single.files.at(accesses), "");
        for (RunRecord* record : {&fast, &single}) {
            record->files.erase(accesses);
            record->files[summary] = WithoutLine(record->files.at(summary), 8);
        }
        EXPECT_EQ(single.transcript, fast.transcript);
        EXPECT_THAT(FilesThatDiffer(single, fast), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(Examples()),
                         [](const auto& example) { return example.param.stem().string(); });

} // namespace
} // namespace vorlan::test
