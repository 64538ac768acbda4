#include "platform/error.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "widgets/boxes.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <gmock/gmock.h>

namespace vorlan::test {
namespace {

using testing::ElementsAre;

TEST(Boxes, AnswersComeBackAndDismissingRefuses) {
    BoxLog log;
    log.QueueAnswer(Answer::Yes);
    log.QueueAnswer(Answer::No);
    log.QueueAnswer(Answer::Yes);
    log.QueueInput("12");

    ShowWarning(nullptr, "one\rtwo\r\n  three");
    EXPECT_EQ(AskYesNoCancel(nullptr, "Save?"), Answer::Yes);
    EXPECT_EQ(AskYesNoCancel(nullptr, "Save?"), Answer::No);
    EXPECT_TRUE(AskYesNo(nullptr, "Sure?"));
    EXPECT_EQ(AskText(nullptr, "Data Input", "n & m ="), "12");
    EXPECT_EQ(log.Take().front(), (Box{BoxLook::Warning, "one\ntwo\n  three"}));

    EXPECT_EQ(AskYesNoCancel(nullptr, "Save?"), Answer::Cancel);
    EXPECT_FALSE(AskYesNo(nullptr, "Sure?"));
    EXPECT_EQ(AskText(nullptr, "Data Input", "n =", "proposed"), std::nullopt);
}

TEST(Boxes, AHugeTextInMidRunIsPlainAndCutAndHasTheNormalCursor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_LT(box->height(), 700);
        EXPECT_TRUE(box->text().endsWith("..."));
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        box->close();
    });
    ShowError(nullptr, QString("<b>\r").repeated(10000));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST(Boxes, AreAsWideAsTheirLongestLineUpToTheScreensWidth) {
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    QString line = "*** HALT AT 5 IN PROCESS 0 BECAUSE OF DIVISION BY 0";
    while (QFontMetrics(QApplication::font()).horizontalAdvance(line) < screenWidth * 2 / 3)
        line += " 0";
    // For each text the number of lines that it takes, or 0 where it is too wide and must wrap.
    const std::pair<QString, int> cases[] = {{line, 1}, {"Statistics\r" + line, 2}, {line + ' ' + line, 0}};
    for (const auto& [text, lines] : cases) {
        QTimer::singleShot(0, [screenWidth, lines] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            EXPECT_LE(box->frameGeometry().width(), screenWidth);
            if (lines > 0) {
                EXPECT_LT(label->height(), (lines + 1) * label->fontMetrics().lineSpacing()) << lines;
            }
            box->close();
        });
        ShowError(nullptr, text);
    }
}

// The desktop's title bar holds the caption beside an icon and three buttons, which with their margins take
// some seven lines' height, and would cut the caption of a narrower box to "...".
TEST(Boxes, AShortTextLeavesRoomForTheCaption) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QFont titleFont = box->font();
        titleFont.setBold(true);
        const int iconAndButtons = 7 * box->fontMetrics().height();
        EXPECT_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance("Error") + iconAndButtons);
        box->close();
    });
    ShowError(nullptr, "Disk full");
}

TEST(Boxes, APromptOfOneLongWordIsWrapped) {
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        const auto* prompt = box->findChild<QLabel*>();
        EXPECT_GE(prompt->height(), 2 * prompt->fontMetrics().height());
        EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));
        EXPECT_GT(prompt->heightForWidth(prompt->width()), prompt->heightForWidth(10 * prompt->width()));
        box->close();
    });
    AskText(nullptr, "Data Input", QString(130, u'W'));
}

TEST(Boxes, AFileNameLongerThanTheScreenIsWrapped) {
    const QString path = "/tmp/" + QString(250, u'n') + ".vln";
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_LT(box->width(), 800);
        EXPECT_EQ(box->text().remove(u'\u200B'), "Cannot save " + path + ": File name too long");
        EXPECT_NE(box->text(), "Cannot save " + path + ": File name too long");
        box->close();
    });
    ShowError(nullptr, "Cannot save " + path + ": File name too long");
}

TEST(Guard, AnExceptionBecomesAnErrorBox) {
    BoxLog log;
    EXPECT_TRUE(Guarded(nullptr, [] {}));
    EXPECT_FALSE(Guarded(nullptr, [] { throw Error("Disk full"); }));
    EXPECT_FALSE(Guarded(nullptr, [] { throw std::bad_alloc(); }));
    EXPECT_THAT(log.Take(),
                ElementsAre(Box{BoxLook::Error, "Disk full"}, Box{BoxLook::Error, "Out of memory"}));
}

TEST(Guard, AHandlerTakesTheLeadingArgumentsOfItsSignal) {
    BoxLog log;
    QSlider slider;
    const auto signal = &QSlider::rangeChanged;
    ConnectGuarded(&slider, signal, &slider, [] { throw Error("none"); });
    ConnectGuarded(&slider, signal, &slider, [](int low) { throw Error(std::to_string(low)); });
    ConnectGuarded(&slider, signal, &slider, [](int, int high) { throw Error(std::to_string(high)); });

    slider.setRange(3, 7);
    EXPECT_THAT(log.TakeTexts(), ElementsAre("none", "3", "7"));
}

} // namespace
} // namespace vorlan::test
