#include "platform/error.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"
#include "widgets/boxes.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <gmock/gmock.h>

#include <functional>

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

/// Shows a box, and hands it to the check while it is up. Fails the test when no box of that type comes up.
template <typename Shown>
void CheckWhileShown(const std::function<void()>& show, const std::function<void(Shown&)>& check) {
    const QObject whileHere; // a timer that has not fired by the end goes with it
    bool checked = false;
    QTimer::singleShot(0, &whileHere, [&] {
        auto* box = qobject_cast<Shown*>(QApplication::activeModalWidget());
        if (!box)
            return;
        check(*box);
        checked = true;
        box->close();
    });
    show();
    EXPECT_TRUE(checked) << "No box came up";
}

TEST(Boxes, AHugeTextInMidRunIsPlainAndCutAndHasTheNormalCursor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CheckWhileShown<QMessageBox>([] { ShowError(nullptr, QString("<b>\r").repeated(10000)); },
                                 [](QMessageBox& box) {
                                     EXPECT_EQ(box.textFormat(), Qt::PlainText);
                                     EXPECT_LT(box.height(), 700);
                                     EXPECT_TRUE(box.text().endsWith("..."));
                                     EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
                                 });
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST(Boxes, AreAsWideAsTheirLongestLineUpToTheScreensWidth) {
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    QString line = "*** HALT AT 5 IN PROCESS 0 BECAUSE OF DIVISION BY 0";
    while (QFontMetrics(QApplication::font()).horizontalAdvance(line) < screenWidth * 2 / 3)
        line += " 0";
    struct Case {
        QString text;
        int lines; ///< that the text takes, or 0 where it is too wide and must wrap
    };
    const Case cases[] = {{line, 1}, {"Statistics\r" + line, 2}, {line + ' ' + line, 0}};
    for (const Case& shown : cases) {
        CheckWhileShown<QMessageBox>(
            [&] { ShowError(nullptr, shown.text); },
            [&](QMessageBox& box) {
                const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                EXPECT_LE(box.frameGeometry().width(), screenWidth);
                if (shown.lines > 0) {
                    EXPECT_LT(label->height(), (shown.lines + 1) * label->fontMetrics().lineSpacing())
                        << shown.lines;
                }
            });
    }
}

// The desktop's title bar holds the caption beside an icon and three buttons, which with their margins take
// some seven lines' height, and would cut the caption of a narrower box to "...".
TEST(Boxes, AShortTextLeavesRoomForTheCaption) {
    CheckWhileShown<QMessageBox>(
        [] { ShowError(nullptr, "Disk full"); },
        [](QMessageBox& box) {
            QFont titleFont = box.font();
            titleFont.setBold(true);
            const int iconAndButtons = 7 * box.fontMetrics().height();
            EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance("Error") + iconAndButtons);
        });
}

TEST(Boxes, APromptOfOneLongWordIsWrapped) {
    CheckWhileShown<QDialog>([] { AskText(nullptr, "Data Input", QString(130, u'W')); },
                             [](QDialog& box) {
                                 const auto* prompt = box.findChild<QLabel*>();
                                 EXPECT_GE(prompt->height(), 2 * prompt->fontMetrics().height());
                                 EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));
                                 EXPECT_GT(prompt->heightForWidth(prompt->width()),
                                           prompt->heightForWidth(10 * prompt->width()));
                             });
}

TEST(Boxes, AFileNameLongerThanTheScreenIsWrapped) {
    const QString path = "/tmp/" + QString(250, u'n') + ".vln";
    const QString text = "Cannot save " + path + ": File name too long";
    CheckWhileShown<QMessageBox>([&] { ShowError(nullptr, text); },
                                 [&](QMessageBox& box) {
                                     EXPECT_LT(box.width(), 800);
                                     EXPECT_EQ(box.text().remove(u'\u200B'), text);
                                     EXPECT_NE(box.text(), text);
                                 });
}

// The output form of a run lies beside the foot of the main window; on a small screen, or at a large scale,
// it reaches under the main window's middle, where a box would open and hide the first lines of the output.
TEST(Boxes, KeepClearOfTheWindowGivenOrElseOfItsUpperHalf) {
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.setGeometry(room.left(), room.top(), room.width() * 3 / 4, room.height());
    QWidget form(&parent, Qt::Dialog);
    const QSize formSize(room.width() * 2 / 3, room.height() / 2);
    const std::function<void(const QWidget*)> boxes[] = {
        [&](const QWidget* keepClear) { ShowMessage(&parent, "Performance Statistics", keepClear); },
        [&](const QWidget* keepClear) { AskText(&parent, "Data Input", "n =", {}, keepClear); },
    };
    for (const auto& show : boxes) {
        form.move(room.right() - formSize.width(), room.bottom() - formSize.height());
        form.resize(formSize);
        parent.show();
        form.show();
        const auto shown = [&](const QWidget* keepClear, const std::function<void(const QRect&)>& check) {
            CheckWhileShown<QDialog>([&] { show(keepClear); },
                                     [&](QDialog& box) { check(box.frameGeometry()); });
        };
        QRect overParent;
        shown(nullptr, [&](const QRect& box) { overParent = box; });
        ASSERT_TRUE(overParent.intersects(form.frameGeometry())) << "The case shows nothing";
        shown(&form, [&](const QRect& box) {
            EXPECT_FALSE(box.intersects(form.frameGeometry()));
            EXPECT_TRUE(room.contains(box));
        });

        // Where every place covers some of it, the box keeps clear of its upper half, where its text begins.
        form.move(room.left() + overParent.width() / 2, room.top() + overParent.height() / 2);
        form.resize(room.right() - form.x(), room.bottom() - form.y());
        shown(&form, [&](const QRect& box) {
            const QRect window = form.frameGeometry();
            EXPECT_FALSE(box.intersects(window.adjusted(0, 0, 0, -window.height() / 2)));
            EXPECT_TRUE(room.contains(box));
        });

        // A window that is not in the way does not move the box.
        form.move(room.right() - formSize.width(), room.top());
        form.resize(formSize.width(), (overParent.top() - room.top()) / 2);
        shown(&form, [&](const QRect& box) { EXPECT_EQ(box, overParent); });
        form.hide();
        shown(&form, [&](const QRect& box) { EXPECT_EQ(box, overParent); });
    }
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
