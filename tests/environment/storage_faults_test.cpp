// What a limit on file sizes, a read-only folder and a vanished temporary folder do to each command.
#include "environment/dialog_fixture.h"
#include "platform/input_file.h"
#include "support/storage_faults.h"

#include <QSignalSpy>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each of the two forall iterations sends n into c, and the writeln takes both values out and adds
// them. An input of 21 gives 42, which the width of 3 pads to " 42", so the output reads "twice
// 42".
constexpr char Doubling[] = "program Doubling;\n"
                            "var i, n: integer; c: channel of integer;\n"
                            "begin\n"
                            "  read(n);\n"
                            "  forall i := 1 to 2 do c := n;\n"
                            "  writeln('twice', c + c:3)\n"
                            "end.\n";
// Counted from 1 in Doubling. It comes after the read, so a run has already taken its input when
// it stops here; a line added above the forall must raise this number.
constexpr int ForallLine = 5;

enum class Fault { sizeLimit, readOnly, folderRemoved };

class StorageFaults : public DialogTest, public testing::WithParamInterface<Fault> {
protected:
    void Strike() {
        switch (GetParam()) {
        case Fault::sizeLimit: sizeLimit_.emplace(); break;
        case Fault::readOnly: readOnly_.emplace(folder.Path()); break;
        // No guard object stands behind this fault, so Lift() does not bring the folder back and
        // later steps may still find it missing.
        case Fault::folderRemoved: fs::remove_all(folder / "temp"); break;
        }
    }

    /// Ends the fault, and gives the boxes that it has caused.
    std::vector<Box> Lift() {
        // Resetting an empty optional does nothing, so no switch on the fault is needed here.
        // Boxes shown before Strike() are returned as well, unless the test has taken them first.
        sizeLimit_.reset();
        readOnly_.reset();
        return boxes.Take();
    }

    std::vector<Box> ChooseUnderFault(const char* item) {
        Strike();
        Choose(item);
        return Lift();
    }

    // Indexed by the value of the enum, so the texts must keep the order of Fault. A fault added
    // without a text makes at() throw.
    static std::string CauseText() {
        constexpr std::array Texts{SizeLimitCause, "File access denied", "File not found"};
        return Texts.at(static_cast<size_t>(GetParam()));
    }

    /// A temporary file that cannot be opened is named; a write that fails later is told by its cause alone.
    testing::Matcher<const Box&> Cause() const {
        using testing::AllOf;
        // Leaves the verb and the file name open: "Cannot write <folder>/temp/GenData.tmp: File
        // access denied" matches for the read-only folder.
        const auto named = AllOf(testing::StartsWith("Cannot "), HasSubstr(" " + (folder / "temp/").string()),
                                 testing::EndsWith(": " + CauseText()));
        return AllOf(testing::Field(&Box::look, BoxLook::Error),
                     testing::Field(&Box::text, testing::AnyOf(CauseText(), named)));
    }

    // The input is queued before the run because the read comes before the breakpoint. The last
    // Take() drops the boxes of this run, so that a test sees just those that follow.
    void RunToBreak() {
        Compile(Doubling);
        ClickLine(ForallLine);
        boxes.QueueInput("4");
        Choose("mcRun");
        boxes.Take();
    }

    // Call it once the fault is lifted. The text must be unharmed and still count as modified, and
    // a whole round from compiling to a chart must succeed.
    void ExpectAllWorksAgain() {
        // The faults leave the program in different states, so Reset is chosen just where the menu
        // offers it.
        if (IsOn("mcReset"))
            Choose("mcReset");
        boxes.Take(); // the folder may still be missing
        EXPECT_EQ(editor.Text(), Doubling);
        EXPECT_TRUE(editor.document()->isModified());
        EXPECT_FALSE(editor.isReadOnly());
        EXPECT_FALSE(IsOn("mcRun"));

        boxes.QueueInput("21");
        for (const char* item : {"mcCompile", "mcRun", "mcReset", "mcProgOut", "mcCChannel"})
            Choose(item);
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::_, HasSubstr("Performance Statistics")));
        EXPECT_THAT(OutputText().toStdString(), HasSubstr("twice 42"));
        EXPECT_TRUE(IsShowing("Chart4Fm"));
    }

private:
    std::optional<FileSizeLimit> sizeLimit_;
    std::optional<ReadOnlyFolder> readOnly_;
};

// Indexed by the position in testing::Values, not by the enum's value as in CauseText(), so both
// orders must agree.
std::string NameOf(const testing::TestParamInfo<Fault>& fault) {
    return std::array{"SizeLimit", "ReadOnly", "FolderRemoved"}.at(fault.index);
}

INSTANTIATE_TEST_SUITE_P(Each, StorageFaults,
                         testing::Values(Fault::sizeLimit, Fault::readOnly, Fault::folderRemoved), NameOf);

TEST_P(StorageFaults, BeforeCompile) {
    Write(Doubling);
    // A missing temporary folder does not stop a compile: no box appears and Run is turned on. The
    // other two faults must give one error and leave Run off.
    const bool mendsItself = GetParam() == Fault::folderRemoved;
    if (mendsItself)
        EXPECT_THAT(ChooseUnderFault("mcCompile"), IsEmpty());
    else
        EXPECT_THAT(ChooseUnderFault("mcCompile"), ElementsAre(Cause()));
    EXPECT_EQ(IsOn("mcRun"), mendsItself);
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, BeforeRun) {
    Compile(Doubling);
    EXPECT_THAT(ChooseUnderFault("mcRun"), ElementsAre(Cause()));
    // Whether a machine survives the failure is left open; the menu must agree with it either way.
    EXPECT_EQ(IsOn("mcContinue"), session.machine != nullptr);
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, WhileTheProgramWaitsForInput) {
    Compile(Doubling);
    boxes.QueueInput("4");
    // Strikes while the input box is open, so the run starts undisturbed and fails after its
    // input.
    boxes.WhenInputIsAsked([this] { Strike(); });
    Choose("mcRun");
    EXPECT_THAT(Lift(), ElementsAre(testing::Field(&Box::look, BoxLook::Input), Cause()));
    // An error in mid-run must not leave a waiting cursor behind.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, BeforeContinue) {
    RunToBreak();
    EXPECT_THAT(ChooseUnderFault("mcContinue"), ElementsAre(Cause()));
    // The failed Continue has ended the run, so a second one must find no breakpoint to go on
    // from.
    Choose("mcContinue");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Can Only Continue After a Breakpoint"));
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, BeforeReset) {
    RunToBreak();
    EXPECT_THAT(ChooseUnderFault("mcReset"), ElementsAre(Cause()));
    EXPECT_TRUE(IsOn("mcCompile"));
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, BeforeTheCharts) {
    RunToBreak();
    // The run is finished and reset before the fault strikes, so that the fault meets the charts
    // alone.
    for (const char* item : {"mcContinue", "mcReset", "mcSaveCharts"})
        Choose(item);
    Click(Window("ChartSvLdFm"), "CheckBox2");
    boxes.Take();

    Strike();
    Click(Window("ChartSvLdFm"), "Button4");
    const std::vector<std::string> saving = boxes.TakeTexts();
    Choose("mcCProcTree"); // the one chart that writes a file
    const std::vector<Box> tree = boxes.Take();
    const std::vector<const char*> charts = {"mcCStatus",  "mcCProcAssign",      "mcCUtilization",
                                             "mcCChannel", "mcCChannelActivity", "mcLog"};
    for (const char* item : charts)
        Choose(item);
    // With the folder gone, each of the six charts gives one error; under the other faults none
    // does. Each() also holds for an empty list, so there SizeIs makes the check.
    EXPECT_THAT(Lift(),
                testing::AllOf(testing::SizeIs(GetParam() == Fault::folderRemoved ? charts.size() : 0),
                               testing::Each(Cause())));
    EXPECT_THAT(tree, ElementsAre(Cause()));
    EXPECT_THAT(saving, ElementsAre(GetParam() == Fault::readOnly ? HasSubstr("Cannot create ")
                                                                  : HasSubstr(CauseText())));
    EXPECT_FALSE(fs::exists(folder / "ProcessTreeFiles/GenData.tmp"));
    ExpectAllWorksAgain();
}

TEST_P(StorageFaults, BeforeExit) {
    RunToBreak();
    const QSignalSpy exits(&application, &Application::Exited);
    const fs::path file = folder / "kept.vln";
    boxes.QueueAnswer(Answer::Yes);
    // The file lies beside the temporary folder, not in it, so removing that folder does not
    // hinder the save.
    dialogs.QueueFile(file);
    const std::vector<Box> shown = ChooseUnderFault("mcExit");

    if (GetParam() == Fault::folderRemoved) {
        EXPECT_THAT(ReadFile(file), HasSubstr("twice"));
    } else {
        EXPECT_THAT(shown, ElementsAre(testing::_, Box{BoxLook::Error,
                                                       "Cannot save " + file.string() + ": " + CauseText()}));
        EXPECT_THAT(exits, IsEmpty()) << "the text would have been lost";
        // The second try declines to save, so Exit needs no file and goes through although the
        // fault strikes again. That makes one exit in all, as with the removed folder.
        boxes.QueueAnswer(Answer::No);
        EXPECT_THAT(ChooseUnderFault("mcExit"), testing::SizeIs(1));
    }
    EXPECT_EQ(exits.size(), 1);
}

using FailedWrite = DialogTest;

TEST_F(FailedWrite, TheMenusFollowARunThatADialogRepeats) {
    CompileAndRun(HelloProgram);
    Choose("mcStep");
    Choose("mcRun");
    boxes.Take();
    {
        const ReadOnlyFolder readOnly(folder.Path());
        Enter(ValueDialog, {"1"});
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot write " + (folder / "temp/GenData.tmp").string() +
                                               ": File access denied"));
    EXPECT_FALSE(IsOn("mcContinue"));
}

TEST_F(FailedWrite, AListingThatDoesNotFitIsNotBlamedOnTheProgram) {
    const QString source = "program P; begin x end.\n";
    Write(source);
    {
        // The source has 24 characters, so the limit is 25 bytes: enough for the source, too
        // little for its listing. The program is also faulty, yet the one box must tell of the
        // limit.
        const FileSizeLimit roomForTheSource(source.size() + 1);
        Choose("mcCompile");
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(SizeLimitCause));
}

TEST_F(FailedWrite, APrintedFileThatDoesNotFitIsReported) {
    Write(HelloProgram);
    dialogs.QueuePdf(folder / "hello.pdf", "Untitled");
    {
        const FileSizeLimit full(100);
        Choose("mcPrintSource");
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Printing failed"));
}

} // namespace
} // namespace vorlan::test
