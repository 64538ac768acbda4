#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/saved_file.h"
#include "support/folders.h"
#include "widgets/text_conversion.h"

#include <QFileInfo>
#include <gmock/gmock.h>

#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

TEST(PathTexts, GiveBackEveryPathAsTheSystemNamedIt) {
    // Latin-1 and other bytes that are no UTF-8: lone, cut short, too long, an encoded surrogate; and UTF-8.
    for (const char* bytes : {"/home/caf\xe9/lat\xe9in.vln", "\xff\xfe", "a\x80z", "\xe2\x82", "\xc0\xaf",
                              "\xed\xb3\xa9", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xe9\xc3\xa9"}) {
        EXPECT_EQ(ToPath(PathText(bytes)).native(), bytes) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(PathText("caf\xc3\xa9"), QString::fromUtf16(u"caf\u00e9"));
    // A character beyond the first plane is two halves in a text, which are no stray byte.
    EXPECT_EQ(ToPath(QString::fromUtf16(u"\U00010080")).native(), "\xf0\x90\x82\x80");
}

class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(before_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path before_;
};

TEST(PathTexts, ReachTheCurrentFolderThroughTheToolkitWhereItsNameIsNotUtf8) {
    const ScratchFolder scratch;
    const fs::path latin = scratch / "caf\xe9";
    fs::create_directory(latin);
    const CurrentFolder current(latin);
    const QString file = PathText(latin / "sum.vln");
    WriteFile(latin / "sum.vln", "program");

    const QString openable = ToolkitPath(file);
    EXPECT_EQ(openable, "/proc/self/cwd/sum.vln");
    EXPECT_TRUE(QFileInfo(openable).isFile());
    EXPECT_EQ(FromToolkitPath(openable), file);
    EXPECT_EQ(ToolkitPath(PathText(latin)), "/proc/self/cwd");
    EXPECT_EQ(FromToolkitPath("/proc/self/cwd"), PathText(latin));
    for (const QString& elsewhere : {PathText(scratch.Path()), PathText(scratch / "d\xe9j\xe0")})
        EXPECT_EQ(ToolkitPath(elsewhere), elsewhere);

    SaveSafely(ToPath(file), "saved");
    EXPECT_EQ(ReadFile(latin / "sum.vln"), "saved");
}

} // namespace
} // namespace vorlan::test
