// Stands in for the user in front of message and input boxes.
#pragma once

#include "widgets/boxes.h"

#include <QObject>
#include <QRect>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QDialog;
class QMessageBox;

namespace vorlan::test {

/// AskYesNo shows a Warning, AskYesNoCancel a Question.
enum class BoxLook { Message, Warning, Error, Question, Input };

struct Box {
    BoxLook look;
    std::string text; ///< As shown, so with "\n" between its lines. For an input box, the prompt.

    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box);

/// While it lives, records every box that is shown and presses one of its buttons. A question or input box
/// takes the next answer queued for it, and is dismissed (Cancel, or No) when there is none. An answer, input
/// or action still queued when it goes fails the test, which has not done what it planned.
class BoxLog : public QObject {
public:
    BoxLog();
    ~BoxLog() override;
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    /// Types the text and presses OK; std::nullopt presses Cancel.
    void QueueInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    /// Calls the action once, when the next input box is up and before it is answered.
    void WhenInputIsAsked(std::function<void()> action) { whenInputIsAsked_ = std::move(action); }

    /// The boxes shown since the last Take or TakeTexts.
    std::vector<Box> Take();
    std::vector<std::string> TakeTexts();

    const std::string& LastCaption() const { return lastCaption_; }
    /// Where the last box was on the screen, frame and all.
    QRect LastPlace() const { return lastPlace_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnswerMessageBox(QMessageBox& box);
    void AnswerInputBox(QDialog& box);
    void Record(BoxLook look, const QDialog& box, QString text);

    std::vector<Box> boxes_;
    std::string lastCaption_;
    QRect lastPlace_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::function<void()> whenInputIsAsked_;
};

} // namespace vorlan::test
