/*
 * Watches the whole application for boxes that come up, and answers them as a user would. The
 * event filter sets a timer for a message or input box, and the timer's handler records the box
 * and then presses a button or fills in text from the queues. Take and TakeTexts empty the same
 * record. The QCoreApplication has to exist before a BoxLog is made.
 */
#include "support/qt/box_log.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace vorlan::test {
namespace {

BoxLook LookOf(const QMessageBox& box) {
    switch (box.icon()) {
    case QMessageBox::Warning: return BoxLook::Warning;
    case QMessageBox::Critical: return BoxLook::Error;
    case QMessageBox::Question: return BoxLook::Question;
    default: return BoxLook::Message;
    }
}

QMessageBox::StandardButton ButtonFor(Answer answer) {
    switch (answer) {
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    default: return QMessageBox::Cancel;
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Box& box) {
    // In the order of BoxLook, whose value is the index.
    constexpr std::array Names{"Message", "Warning", "Error", "Question", "Input"};
    return out << Names.at(static_cast<size_t>(box.look)) << " \"" << box.text << '"';
}

BoxLog::BoxLog() {
    QCoreApplication::instance()->installEventFilter(this);
}

BoxLog::~BoxLog() {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answers were never asked for";
    EXPECT_TRUE(inputs_.empty()) << inputs_.size() << " queued inputs were never asked for";
    EXPECT_FALSE(whenInputIsAsked_) << "No input box came up for the queued action";
}

std::vector<Box> BoxLog::Take() {
    return std::exchange(boxes_, {});
}

std::vector<std::string> BoxLog::TakeTexts() {
    std::vector<std::string> texts;
    for (const Box& box : Take())
        texts.push_back(box.text);
    return texts;
}

// A box can be answered only once its own event loop runs, hence the timers.
bool BoxLog::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and would record the box a second time.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // The box is the timer's context, so the call is dropped if the box is destroyed first.
    if (auto* box = qobject_cast<QMessageBox*>(watched))
        QTimer::singleShot(0, box, [this, box] { AnswerMessageBox(*box); });
    else if (auto* input = qobject_cast<QDialog*>(watched); input && input->objectName() == "InputBox")
        QTimer::singleShot(0, input, [this, input] { AnswerInputBox(*input); });
    return false;
}

void BoxLog::AnswerMessageBox(QMessageBox& box) {
    Record(LookOf(box), box, box.text());
    // A box without a Yes button takes no answer from the queue and is just closed. An answer that
    // the box has no button for is used up all the same.
    if (box.button(QMessageBox::Yes) && !answers_.empty()) {
        QAbstractButton* button = box.button(ButtonFor(answers_.front()));
        answers_.pop_front();
        if (button) {
            button->click();
            return;
        }
        ADD_FAILURE() << "The queued answer has no button in: " << boxes_.back();
    }
    box.close();
}

void BoxLog::AnswerInputBox(QDialog& box) {
    Record(BoxLook::Input, box, box.findChild<QLabel*>()->text());
    // The action is taken out before it runs, so it can queue another for a later box. The inputs
    // are looked at after it, so it can also supply the text for this one.
    if (whenInputIsAsked_)
        std::exchange(whenInputIsAsked_, {})();
    std::optional<QString> text;
    if (!inputs_.empty()) {
        text = inputs_.front();
        inputs_.pop_front();
    }
    if (text)
        box.findChild<QLineEdit*>()->setText(*text);
    box.done(text ? QDialog::Accepted : QDialog::Rejected);
}

// Without the invisible spaces at which a long word may be broken, so as the user reads it.
void BoxLog::Record(BoxLook look, const QDialog& box, QString text) {
    boxes_.push_back({look, text.remove(u'\u200B').toStdString()});
    lastCaption_ = box.windowTitle().toStdString();
    lastPlace_ = box.frameGeometry();
}

} // namespace vorlan::test
