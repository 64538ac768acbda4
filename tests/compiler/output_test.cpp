// The output line, the field formats and the Gray code.
#include "compiler/field_format.h"
#include "compiler/gray_code.h"
#include "compiler/output_text.h"
#include "platform/input_file.h"
#include "support/folders.h"
#include "support/recording_host.h"

#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;

// The one host fills both of the host parameters of OutputText, so its transcript holds the lines
// of the form as well as the boxes.
struct OutputTextTest : testing::Test {
    OutputTextTest() { resFile.Create(folder / "res"); }

    std::string Echoed() {
        // Text may still be waiting in the buffer, and reading the file by its path would miss it.
        resFile.Flush();
        return ReadFile(folder / "res");
    }

    // The order matters: output refers to host and resFile, so it is built after them and
    // destroyed before them.
    ScratchFolder folder;
    OutputFile resFile;
    RecordingHost host;
    OutputText output{host, host, resFile};
};

TEST_F(OutputTextTest, OnlyEchoedTextReachesTheFile) {
    output.OutputAppend("a", Echo::on);
    output.OutputAppend("b");
    output.OutputLine("c", Echo::on);
    output.OutputLine("report");
    output.OutputLine();
    EXPECT_THAT(host.transcript, ElementsAre("abc", "report", ""));
    // Echo is decided piece by piece. The b of the line is missing from the file, and only the
    // echoed OutputLine has ended a line there.
    EXPECT_EQ(Echoed(), "ac\r\n");
}

TEST_F(OutputTextTest, ThePromptOutlivesItsLineButNotAnEchoedInput) {
    output.OutputAppend("n? ");
    output.OutputLine();
    EXPECT_EQ(output.PromptLine, "n? ");
    output.EchoingInput = true;
    output.OutputAppend("12 ");
    EXPECT_EQ(output.PromptLine, "");
}

TEST_F(OutputTextTest, ALineHolds255Characters) {
    const std::string full(255, 'x');
    output.OutputAppend(full, Echo::on);
    output.OutputAppend("y", Echo::on);
    // The prompt is shortened to 250 characters and three dots, although the line itself holds all
    // 255.
    EXPECT_EQ(output.PromptLine, std::string(250, 'x') + "...");
    output.OutputLine();
    EXPECT_THAT(host.transcript, ElementsAre("[box] String too long!", full));
    // The y finds no room on the form, but it still reaches the file.
    EXPECT_EQ(Echoed(), full + "y");
}

TEST(FieldFormat, PadsInFrontAndNeverCuts) {
    EXPECT_EQ(IntToField(-42, 5), "  -42");
    EXPECT_EQ(IntToField(123456, 3), "123456");
    EXPECT_EQ(BoolToField(true, 6), "  TRUE");
    EXPECT_EQ(BoolToField(false, 1), "FALSE");
    EXPECT_EQ(TextToField("abc", 2), "abc");
}

TEST(FieldFormat, CutsTheFractionOfARealAndKeepsItsExponent) {
    // Each case is width, decimals, value and text. Digits are cut and not rounded: -0.999 with
    // two decimals gives -0.99. Without decimals a blank stays in front even at width 0, as in "
    // 10".
    const std::tuple<int, int, double, const char*> cases[] = {
        {8, 2, 3.14159, "    3.14"},   {1, 2, -0.999, "-0.99"},   {1, 3, 0.5, "0.500"},
        {0, 2, 10, "10.00"},           {6, 0, 2.7, "     2"},     {0, 0, 10, " 10"},
        {1, 2, 1.23456e-7, "1.23E-7"}, {9, 2, 1e20, "  1.00E20"}, {1, 0, 1.5e20, " 1E20"},
    };
    for (const auto& [width, decimals, value, text] : cases)
        EXPECT_EQ(RealToField(width, decimals, value), text);
}

TEST(GrayCode, SequenceAndPositions) {
    // The sequence starts at index 1, and -1 marks its end: three bits give the eight values at 1
    // to 8.
    const GrayCodeTable sequence = GrayCodeSequence(3);
    EXPECT_THAT(std::vector(sequence.begin() + 1, sequence.begin() + 10),
                ElementsAre(0, 1, 3, 2, 6, 7, 5, 4, -1));
    // The inverse table, with places counted from 1: the value 2 stands fourth in the sequence, so
    // positions[2] is 4.
    const GrayCodeTable positions = GrayCodePositions(3, sequence);
    EXPECT_THAT(std::vector(positions.begin(), positions.begin() + 9),
                ElementsAre(1, 2, 4, 3, 8, 7, 5, 6, -1));
    EXPECT_EQ(GrayCodeSequence(0)[2], 1);
    // The Gray code 256 belongs to the number 511, which is place 512 counted from 1. A size of 40
    // must not spoil the entries that the table has.
    EXPECT_EQ(GrayCodePositions(40, GrayCodeSequence(40))[256], 512);
}

} // namespace
} // namespace vorlan::test
