#include "support/folders.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "widgets/text_conversion.h"
#include "widgets/typed_name_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace vorlan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A class folder of a one-letter name, which is also where the dialogs start. The toolkit would read
/// `my "best" prog.vln` as the name `best`, and `draft "victim" 2.vln` as `victim`, so both of those are
/// there.
class TypedNameDialogTest : public testing::Test {
protected:
    enum class Confirm { byReturn, byButton };

    TypedNameDialogTest() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        std::filesystem::create_directories(folder / "sub");
        for (const char* name :
             {"pipeline.vln", "my \"best\" prog.vln", "best", "victim", "notes \"q\" 1.vln"})
            std::ofstream(folder / name) << "program P; begin end.\n";
    }

    /// Types the name into a dialog that shows the folder, as a user would, and presses Return. The path
    /// chosen, or nothing while the dialog stays open.
    std::optional<QString> Type(QFileDialog::AcceptMode mode, const QString& typed,
                                Confirm confirm = Confirm::byReturn) {
        TypedNameDialog dialog(nullptr, "Open", PathText(folder));
        dialog.setAcceptMode(mode);
        // As the program's dialogs are set up: a save asks about replacing a file only after the dialog.
        if (mode == QFileDialog::AcceptOpen)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters({"Vorlan 2.0 Files (*.vln)", "Text Files (*.txt)"});
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto& field = Child<QLineEdit>(dialog, "fileNameEdit");
        field.setFocus();
        QTest::keyClicks(&field, typed);
        if (confirm == Confirm::byReturn)
            QTest::keyClick(&field, Qt::Key_Return);
        else
            Click(*Child<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Open));
        shownFolder = dialog.directory().absolutePath();
        fieldText = field.text();
        if (dialog.isVisible())
            return std::nullopt;
        return dialog.ChosenPath();
    }

    QString PathOf(const char* name) const { return PathText(folder / name); }

    ScratchFolder scratch;
    const std::filesystem::path folder = scratch / "class" / "x";
    BoxLog boxes;
    QString shownFolder;
    QString fieldText;
};

TEST_F(TypedNameDialogTest, TakesAQuotedNameWholeAndRelativeToTheFolderShown) {
    ASSERT_NE(std::filesystem::current_path(), folder);
    EXPECT_EQ(Type(QFileDialog::AcceptOpen, "my \"best\" prog.vln"), PathOf("my \"best\" prog.vln"));
    EXPECT_EQ(Type(QFileDialog::AcceptSave, "draft \"victim\" 2.vln"), PathOf("draft \"victim\" 2.vln"));
    EXPECT_EQ(Type(QFileDialog::AcceptSave, "sub/\"q\".vln"), PathOf("sub/\"q\".vln"));
    // The toolkit would switch the button off, as it finds no file "q".
    EXPECT_EQ(Type(QFileDialog::AcceptOpen, "notes \"q\" 1.vln", Confirm::byButton),
              PathOf("notes \"q\" 1.vln"));
    EXPECT_THAT(boxes.Take(), IsEmpty());

    // A quoted name of a folder goes into it, ready for the name of a file there.
    std::filesystem::create_directory(folder / "\"new\" work");
    EXPECT_EQ(Type(QFileDialog::AcceptOpen, "\"new\" work"), std::nullopt);
    EXPECT_EQ(shownFolder, PathOf("\"new\" work"));
    EXPECT_EQ(fieldText, "");
}

TEST_F(TypedNameDialogTest, RefusesANameThatNamesNoFileAndStaysOpen) {
    const struct {
        QFileDialog::AcceptMode mode;
        const char* typed;
        std::string box;
    } cases[] = {
        {QFileDialog::AcceptOpen, "\"missing\" one.vln",
         PathOf("\"missing\" one.vln").toStdString() +
             " was not found.\nType the name of a file that is there, or pick one in the list."},
        {QFileDialog::AcceptOpen, "gone/..",
         "\"gone/..\" names no file.\nType the name of a file, or pick one in the list."},
        {QFileDialog::AcceptSave, "gone \"q\"/.",
         "\"gone \"q\"/.\" names no file.\nType the name of a file, or pick one in the list."},
    };
    for (const auto& [mode, typed, box] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Type(mode, typed), std::nullopt);
        EXPECT_THAT(boxes.Take(), ElementsAre(Box{BoxLook::Error, box}));
        EXPECT_EQ(fieldText, typed);
    }
}

// On the way to the file, the path names the folder shown; the toolkit then keeps that folder selected in its
// list, and would go into it instead of taking the file.
TEST_F(TypedNameDialogTest, TakesTheFullPathOfAFileInTheFolderShown) {
    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        EXPECT_EQ(Type(mode, PathOf("pipeline.vln")), PathOf("pipeline.vln"));
    }
    EXPECT_THAT(boxes.Take(), IsEmpty());
}

} // namespace
} // namespace vorlan::test
