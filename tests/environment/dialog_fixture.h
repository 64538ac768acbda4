// The whole environment, with short ways to answer its modeless dialogs.
#pragma once

#include "environment/application_fixture.h"
#include "environment/sample_programs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace vorlan::test {

/// Three children on the processors 1 to 3, each of which sends a square to the main process.
inline constexpr char SquaresProgram[] = "program Squares;\n"
                                         "architecture line(4);\n"
                                         "var i, sum: integer;\n"
                                         "  odds, evens: channel of integer;\n"
                                         "procedure Work(n: integer);\n"
                                         "var square: integer;\n"
                                         "begin\n"
                                         "  square := n * n;\n" // 8
                                         "  duration(50);\n"
                                         "  if odd(n) then odds := square else evens := square\n" // 10
                                         "end;\n"
                                         "begin\n"
                                         "  forall i := 1 to 3 do (@ i) begin\n"
                                         "    duration(200 * i);\n" // 14
                                         "    Work(i)\n"            // 15
                                         "  end;\n"
                                         "  sum := odds + odds + evens;\n" // 17
                                         "  for i := 1 to 500 do;\n"       // 18
                                         "  writeln(sum)\n"
                                         "end.\n";

inline constexpr char ValueDialog[] = "Inform1Fm";
inline constexpr char VariableDialog[] = "InVar";
inline constexpr char RangeDialog[] = "InForm2Fm";

class DialogTest : public ApplicationTest {
protected:
    /// Types the texts into the fields that the dialog shows, in their order, and presses Enter.
    void Enter(const char* dialog, const QStringList& texts) {
        ASSERT_TRUE(IsShowing(dialog)) << dialog;
        QList<QLineEdit*> fields = Window(dialog).findChildren<QLineEdit*>();
        fields.removeIf([](const QLineEdit* field) { return !field->isVisible(); });
        ASSERT_EQ(fields.size(), texts.size());
        for (int i = 0; i < fields.size(); ++i) {
            fields[i]->clear();
            QTest::keyClicks(fields[i], texts[i]);
        }
        QTest::keyClick(fields.back(), Qt::Key_Return);
    }

    /// Chooses the item, and answers the dialog that it opens.
    void ChooseWith(const char* item, const char* dialog, const QStringList& texts) {
        Choose(item);
        Enter(dialog, texts);
    }

    void Escape(const char* dialog) { QTest::keyClick(&Window(dialog), Qt::Key_Escape); }

    bool IsShowing(const char* name) { return Window(name).isVisible(); }
    bool IsMarked(const char* item) { return Child<QAction>(window, item).isChecked(); }

    QStringList ItemsOf(const char* dialog, const char* listName = "ComboBox1") {
        const auto& list = Child<QComboBox>(Window(dialog), listName);
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    }

    /// The lines that the output form has got since the last call, without empty ones and runs of blanks.
    std::vector<std::string> TakeOutput() {
        const QString text = OutputText();
        std::vector<std::string> lines;
        for (const QString& line : text.mid(taken_).split(u'\n', Qt::SkipEmptyParts))
            lines.push_back(line.simplified().toStdString());
        taken_ = text.size();
        return lines;
    }

    /// The dialog must answer the texts with this error box, and stay open.
    void ExpectRefusal(const char* dialog, const QStringList& texts, const std::string& message) {
        SCOPED_TRACE(texts.join(", ").toStdString());
        Enter(dialog, texts);
        EXPECT_THAT(boxes.Take(), testing::ElementsAre(Box{BoxLook::Error, message}));
        EXPECT_TRUE(IsShowing(dialog));
    }

    static constexpr const char* Invalid = "Invalid Input Field";

private:
    qsizetype taken_ = 0;
};

} // namespace vorlan::test
