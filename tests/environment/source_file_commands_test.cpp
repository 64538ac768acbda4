/*
 * Opens, saves and prints source files through the menus and compares the files byte for byte with
 * what is expected. An opened file settles the encoding that later saves use, for as long as the
 * text fits it, and a save that fails must leave both the old file and the changed text as they
 * were. The tests make the storage awkward with links, pipes, read-only folders and size limits,
 * and read the modified flag and the window title to see what the editor believes about its file.
 * Answers are queued before the command that asks for them, and taking a record empties it.
 */
#include "environment/application_fixture.h"
#include "environment/sample_programs.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "support/storage_faults.h"
#include "widgets/rich_text.h"
#include "widgets/text_conversion.h"

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class SourceFiles : public ApplicationTest {
protected:
    // Puts the bytes in the shared file and opens it through the dialog, whose record is then
    // dropped so that a later check sees only its own dialogs. The text must be unchanged at that
    // point, or the command asks about it first.
    void Open(const std::string& bytes) {
        WriteFile(file, bytes);
        dialogs.QueueFile(file);
        Choose("mcOpen");
        dialogs.Take();
    }
    bool Modified() { return editor.document()->isModified(); }

    // Just a path: the file exists once a test opens or writes it.
    const fs::path file = folder / "old.vln";
};

TEST_F(SourceFiles, OpenAndSaveKeepEveryByte) {
    // Each with the number of line ends that the editor shows.
    const std::pair<std::string, int> cases[] = {
        {"caf\xC3\xA9 \xC2\xA0 \xF0\x9F\x90\x80\r\n\r\n", 2},
        {"caf\xE9 \xA0\x85\xFF\r\n", 1},
        {"\xEF\xBB\xBF\xEF\xBB\xBFmarked twice\r\n", 1},
        {"\xEF\xBB\xBFmarked \xE9\r\n", 1},
        {"lone\rCR\r\r\nNUL\0\f\r\n"s, 2},
        {"\xE2\x80\xA8 \xE2\x80\xA9 \xEF\xB7\x90 \xEF\xB7\x91 \xEF\xBF\xBC \xEF\xBF\xBF\r\n", 1},
        {"surrogate \xED\xB0\x80\r\n", 1},
        {"LF alone\n\nand no end", 2},
        {"CR alone\r\rends lines\r", 3},
        {"\xFF\xFE"
         "U\0T\0F\0-\0\x31\0\x36\0\r\0\n\0L\0E\0\r\0\n\0"s,
         2},
        {"\xFE\xFF"
         "\0U\0T\0F\0-\0\x31\0\x36\0\r\0\n\0B\0E"s,
         1},
    };
    for (const auto& [bytes, lineEnds] : cases) {
        Open(bytes);
        // The text after the last line end is a block too, even when it is empty, hence one more
        // block than line ends.
        EXPECT_EQ(editor.blockCount(), lineEnds + 1) << bytes;
        // Cutting and pasting the whole text sends it through the clipboard, which must not lose
        // or change a character either.
        for (const char* command : {"mcSelectAll", "mcCut", "mcPaste"})
            Choose(command);
        // With the file gone, the bytes read below can only come from the save.
        fs::remove(file);
        Choose("mcSave");
        // The text is the same again as the one opened, so even bare LF or CR line ends and an
        // unfinished last line come back as they were.
        EXPECT_EQ(ReadFile(file), bytes);
    }
}

TEST_F(SourceFiles, ALatin1FileStaysOneWhileItCan) {
    // The byte E9 followed by a line end is not valid UTF-8, so the file is read as Latin-1.
    Open("\xE9\nlast");
    EXPECT_EQ(window.windowTitle(), "Vorlan - " + PathText(file));
    editor.insertPlainText("\u00FC");
    Press("Ctrl+S");
    // The new character also has a Latin-1 code, so each of the two stays one byte. The changed
    // text is written with CR LF after each line, including the last, which had no end before.
    EXPECT_EQ(ReadFile(file), "\xFC\xE9\r\nlast\r\n");
    // Latin-1 has no euro sign, so the whole file turns to UTF-8: the FC and E9 written before
    // become C3 BC and C3 A9. No byte order mark is added.
    editor.insertPlainText("\u20AC");
    Press("Ctrl+S");
    EXPECT_EQ(ReadFile(file), "\xC3\xBC\xE2\x82\xAC\xC3\xA9\r\nlast\r\n");
    EXPECT_FALSE(Modified());
}

TEST_F(SourceFiles, AUtf16FileIsReadAndWrittenAsUtf16) {
    // The file as it is opened, and as it is saved with a euro sign typed before its text.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFE"
         "c\0a\0f\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDC"s,
         "\xFF\xFE"
         "\xAC\x20"
         "c\0a\0f\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDC\r\0\n\0"s},
        {"\xFE\xFF"
         "\0c\0a\0f\0\xE9\0\r\0\n\xD8\x3D\xDC\x00"s,
         "\xFE\xFF"
         "\x20\xAC"
         "\0c\0a\0f\0\xE9\0\r\0\n\xD8\x3D\xDC\x00\0\r\0\n"s},
    };
    for (const auto& [opened, saved] : cases) {
        Open(opened);
        // Both byte orders give the same text. The two units D83D and DC00 are a surrogate pair
        // and stand for the single character U+1F400.
        EXPECT_EQ(editor.Text(), u"caf\u00E9\n\U0001F400");
        editor.insertPlainText("\u20AC");
        Choose("mcSave");
        // The byte order mark and the byte order are kept, and the last line gains a line end in
        // the same encoding.
        EXPECT_EQ(ReadFile(file), saved);
    }
}

TEST_F(SourceFiles, TheCompilerCountsTheLinesOfTheEditor) {
    // The error is the x on the third line of each file. The first has a lone CR and a paragraph
    // separator inside a comment, which must not count as line ends beside its LFs; in the second
    // the CRs are the only line ends.
    const std::string files[] = {
        "\xEF\xBB\xBFprogram p; (* \r \xE2\x80\xA9 *)\nbegin\n x\nend.",
        "program p;\rbegin\r x\rend.\r",
        "\xFE\xFF"
        "\0p\0r\0o\0g\0r\0a\0m\0 \0p\0;\0\n\0b\0e\0g\0i\0n\0\n\0 \0x\0\n\0e\0n\0d\0."s,
    };
    for (const std::string& bytes : files) {
        Open(bytes);
        Choose("mcCompile");
        EXPECT_TRUE(Child<ErrorPane>(window, "RichEdit2").toPlainText().startsWith("(3):")) << bytes;
        // Block 2 is the third row, so the listing and the editor mean the same line.
        EXPECT_EQ(editor.document()->findBlockByNumber(2).text(), " x");
    }
}

TEST_F(SourceFiles, SaveAsCompletesTheName) {
    // With an empty text the command opens no dialog.
    Choose("mcSaveAs");
    EXPECT_THAT(dialogs.Take(), ElementsAre());

    Write("text");
    // The name entered, the file type chosen in the dialog and the name written. A known ending is
    // kept whatever the type, also in capitals; otherwise the type's ending is added, so e.pas
    // becomes e.pas.vln.
    const std::tuple<const char*, int, const char*> cases[] = {{"a", 2, "a.txt"},
                                                               {"b", 1, "b.in"},
                                                               {"c.in", 0, "c.in"},
                                                               {"d.VLN", 2, "d.VLN"},
                                                               {"e.pas", 0, "e.pas.vln"}};
    for (const auto& [entered, type, written] : cases) {
        dialogs.QueueFile(folder / entered, type);
        Choose("mcSaveAs");
        EXPECT_EQ(ReadFile(folder / written), "text\r\n");
        EXPECT_EQ(window.windowTitle(), "Vorlan - " + PathText(folder / written));
    }
}

TEST_F(SourceFiles, SaveAsAsksAboutTheFileThatItWouldReplace) {
    WriteFile(file, "old");
    Write("new");
    // The name "old" is completed to old.vln first, so the question is about the file that would
    // really be replaced.
    dialogs.QueueFile(folder / "old");
    boxes.QueueAnswer(Answer::No);
    Choose("mcSaveAs");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::StartsWith(file.string() + " already exists.")));
    EXPECT_EQ(ReadFile(file), "old");

    dialogs.QueueFile(folder / "old");
    boxes.QueueAnswer(Answer::Yes);
    Choose("mcSaveAs");
    EXPECT_EQ(ReadFile(file), "new\r\n");
}

TEST_F(SourceFiles, NewAndOpenDropTheTextOnlyWhenToldTo) {
    Write("precious");
    const std::pair<const char*, const char*> commands[] = {
        {"mcNew", "The text has changed. Save changes?"},
        {"mcOpen", "The text has been changed. Save changes?"}};
    for (const auto& [command, question] : commands) {
        boxes.QueueAnswer(Answer::Cancel);
        Choose(command);
        EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Question, question}));
        // Yes leads to the save dialog, as the text has no file yet. No file is queued for it, so
        // nothing is saved and the text must stay.
        boxes.QueueAnswer(Answer::Yes);
        Choose(command);
        EXPECT_THAT(dialogs.Take(), ElementsAre("SaveDialog1"));
        boxes.Take();
    }
    // No gives up the text, but the open dialog that follows gets no file, so there is nothing to
    // put in its place and the text stays, still marked as changed.
    boxes.QueueAnswer(Answer::No);
    Choose("mcOpen");
    EXPECT_EQ(editor.Text(), "precious");
    EXPECT_TRUE(Modified());

    // This time the save gets a name and succeeds, and only then is the text dropped.
    boxes.QueueAnswer(Answer::Yes);
    dialogs.QueueFile(file);
    Choose("mcNew");
    EXPECT_EQ(ReadFile(file), "precious\r\n");
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(window.windowTitle(), "Vorlan - Untitled");
}

TEST_F(SourceFiles, ASaveThatReplacesTheEditorsFileLeavesTheTextChanged) {
    const fs::path program = folder / "prog.txt";
    WriteFile(program, HelloProgram);
    fs::create_directory(folder / "sub");
    fs::create_symlink(program, folder / "link.txt");
    fs::create_hard_link(program, folder / "copy.txt");
    dialogs.QueueFile(program);
    Choose("mcOpen");
    // The run gives the output form a text, which the cases below save over various names.
    for (const char* command : {"mcCompile", "mcRun"})
        Choose(command);
    boxes.Take();

    // A save replaces the file of a hard link by a new one, and the editor's file stays as it was.
    const std::pair<const char*, bool> cases[] = {
        {"sub/../prog", true}, {"link", true}, {"copy", false}, {"other", false}};
    for (const auto& [name, replaced] : cases) {
        SCOPED_TRACE(name);
        editor.document()->setModified(false);
        dialogs.QueueFile(folder / name);
        // Nothing exists under the last name, so no question comes and no answer is queued.
        if (name != std::string_view("other"))
            boxes.QueueAnswer(Answer::Yes);
        Choose("mcSaveAsOut");
        EXPECT_EQ(IsRichText(ReadFile(program)), replaced);
        // When the editor's file has been overwritten, its text is no longer on disk. It must
        // count as changed, or New and Open would drop it without asking.
        EXPECT_EQ(Modified(), replaced);
        // Puts the program back for the next case.
        WriteFile(program, HelloProgram);
    }

    editor.document()->setModified(false);
    // Printing to a PDF file through the link overwrites the editor's file in the same way.
    dialogs.QueuePdf(folder / "link.txt", "prog.txt");
    Choose("mcPrintSource");
    EXPECT_TRUE(Modified());
    Choose("mcReset");
    boxes.QueueAnswer(Answer::Cancel);
    Choose("mcNew");
    EXPECT_THAT(boxes.TakeTexts(), testing::Contains("The text has changed. Save changes?"));
    EXPECT_EQ(editor.Text(), HelloProgram);
}

TEST_F(SourceFiles, ASaveThatFailsPartWayLosesNothing) {
    Open("old\r\n");
    Write(QString(100, 'x'));
    {
        // The limit holds until the end of the block, so that the checks after it run without one.
        // The 100 characters cannot fit in ten bytes.
        const FileSizeLimit afterTenBytes(10);
        boxes.QueueAnswer(Answer::Yes);
        // The save that New asked for fails, so New must stop there and keep the text.
        Choose("mcNew");
    }
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("The text has changed. Save changes?",
                                               "Cannot save " + file.string() + ": " + SizeLimitCause));
    EXPECT_EQ(ReadFile(file), "old\r\n");
    EXPECT_EQ(editor.Text().size(), 100);
    EXPECT_TRUE(Modified());
}

TEST_F(SourceFiles, AFileInAReadOnlyFolderIsWrittenInPlace) {
    const auto saveInReadOnlyFolder = [&](std::optional<rlim_t> fileSize) {
        const ReadOnlyFolder readOnly(folder.Path());
        // Only the folder is to refuse changes; the file itself stays writable for its owner.
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        // Declared outside the if, so that the limit still holds during the save. It is destroyed
        // before readOnly, which lifts the limit first.
        std::optional<FileSizeLimit> fullDisk;
        if (fileSize)
            fullDisk.emplace(*fileSize);
        Choose("mcSave");
    };
    Open("old\r\n");
    Write("new");
    // No new file can be created in this folder, so the save has to write into the existing one.
    saveInReadOnlyFolder(std::nullopt);
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_EQ(ReadFile(file), "new\r\n");
    EXPECT_FALSE(Modified());

    // A content beyond the file size limit is refused before the file changes.
    Write(QString(100, 'x'));
    saveInReadOnlyFolder(10);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot save " + file.string() + ": " + SizeLimitCause));
    EXPECT_EQ(ReadFile(file), "new\r\n");
    EXPECT_TRUE(Modified());
}

TEST_F(SourceFiles, ASaveOverWhatIsNoFileSaysWhatItIs) {
    const fs::path subFolder = folder / "sub.vln";
    fs::create_directory(subFolder);
    // With the added .vln the name has 256 bytes, one more than the 255 that Linux file systems
    // commonly allow.
    const fs::path tooLong = folder / std::string(252, 'n');
    Write("text");
    for (const fs::path& path : {folder / "sub", tooLong}) {
        dialogs.QueueFile(path);
        Choose("mcSaveAs");
    }
    // What is no file is refused before any question of replacing it.
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre("Cannot save " + subFolder.string() + ": Is a folder, not a file",
                            "Cannot save " + tooLong.string() + ".vln: File name too long"));
    EXPECT_TRUE(Modified());
    EXPECT_EQ(window.windowTitle(), "Vorlan - Untitled");
}

// A pipe would hold the program until something read it.
TEST_F(SourceFiles, ANameThatIsNoFileIsRefusedBeforeAnyQuestion) {
    const fs::path program = folder / "prog.vln";
    const fs::path log = folder / "log.txt";
    for (const fs::path& pipe : {program, log})
        mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
    // Exactly one box may come, the refusal, so a question about replacing the pipe would fail the
    // test. The pipe must also still be a pipe afterwards, not a file put in its place.
    const auto save = [&](const char* command, const fs::path& pipe) {
        SCOPED_TRACE(command);
        dialogs.QueueFile(pipe);
        Choose(command);
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Cannot save " + pipe.string() + ": Not a regular file"));
        EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
    };
    Write(HelloProgram);
    save("mcSaveAs", program);
    EXPECT_TRUE(Modified());
    CompileAndRun(HelloProgram);
    // The output form's text goes through the same check as the source.
    save("mcSaveAsOut", log);
}

// The save's own draft beside the file must fit as well. Each of the characters takes three bytes.
TEST_F(SourceFiles, ANameOfNearlyTheLongestLengthSaves) {
    std::string name;
    // 83 characters of three bytes are 249 bytes, and .vln makes 253. A draft named by adding more
    // than two bytes to the file's name would pass the limit of 255.
    for (int character = 0; character < 83; ++character)
        name += "\xE5\xAD\x97";
    const fs::path saved = folder / (name + ".vln");
    Write("text");
    dialogs.QueueFile(folder / name);
    Choose("mcSaveAs");
    Write("more");
    // The first save creates the file; this one has to replace it.
    Choose("mcSave");
    EXPECT_THAT(boxes.Take(), IsEmpty());
    EXPECT_EQ(ReadFile(saved), "more\r\n");
    EXPECT_FALSE(Modified());
}

// In a class folder the file that a teacher saves stays the student's, and stays linked where it was.
TEST_F(SourceFiles, ASaveKeepsTheFilesOwnerGroupAndLinks) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give the file to another user.";
    constexpr uid_t Student = 4101;
    constexpr gid_t Class = 4100;
    const fs::path link = folder / "link.vln";
    // What is done to the file between opening and saving it: given to another user and group, or
    // given a second hard link.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"another's", [&] { ASSERT_EQ(chown(file.c_str(), Student, Class), 0); }},
        {"linked", [&] { fs::create_hard_link(file, link); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        Open("old\r\n");
        // A mode with group write, so that a file newly created with ordinary permissions would
        // show a difference below.
        chmod(file.c_str(), 0664);
        prepare();
        // Taken after the case has been prepared, so that it holds the owner and the number of
        // links that the save must keep.
        struct stat before {};
        stat(file.c_str(), &before);
        Write("new");
        Choose("mcSave");
        EXPECT_THAT(boxes.Take(), IsEmpty());
        struct stat after {};
        stat(file.c_str(), &after);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(ReadFile(file), "new\r\n");
        // Both names go, so that the next case starts with a new file that has one link. Removing
        // a link that was not made is no error.
        fs::remove(file);
        fs::remove(link);
    }
}

TEST_F(SourceFiles, AnOpenThatFailsChangesNothing) {
    Open(HelloProgram);
    // A finished run makes the charts available, which gives the failed open something to lose.
    for (const char* command : {"mcCompile", "mcRun", "mcReset"})
        Choose(command);
    boxes.Take();

    // A device is not a regular file, so the open is refused after the dialog, before the text or
    // the title changes.
    dialogs.QueueFile("/dev/null");
    Choose("mcOpen");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "Cannot open /dev/null: Not a regular file"}));
    EXPECT_EQ(editor.Text(), HelloProgram);
    EXPECT_EQ(window.windowTitle(), "Vorlan - " + PathText(file));
    // The charts of the earlier run are still on offer.
    EXPECT_TRUE(IsOn("mCharts"));
}

TEST_F(SourceFiles, PrintsTheSourceAsItIsShown) {
    Choose("mcPrintSource");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "Must edit a program first!"}));
    EXPECT_THAT(dialogs.Take(), ElementsAre());

    Open("program p;\nbegin end.\nafter");
    Choose("mcCompile");
    EXPECT_EQ(editor.PrintableCopy()->toPlainText(), " 1  program p;\n 2  begin end.\nafter");

    dialogs.QueuePdf(folder / "out.pdf", "old.vln");
    Choose("mcPrintSource");
    EXPECT_THAT(ReadFile(folder / "out.pdf"), testing::StartsWith("%PDF"));
    // The folder does not exist, so the PDF file cannot be created and the failure must be
    // reported.
    dialogs.QueuePdf(folder / "missing/out.pdf", "old.vln");
    Choose("mcPrintSource");
    EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, "Printing failed"}));
}

} // namespace
} // namespace vorlan::test
