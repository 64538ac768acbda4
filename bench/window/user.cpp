/*
 * Drives the application through its named actions and widgets and waits for the painting that
 * follows. SecondsToShow is the core: it clears pending work, performs an action, and lets a
 * PaintWatcher run the event loop until the given window is painted. Writing and compiling go
 * through it too, so the next step starts from a settled screen. After each operation, the boxes
 * gathered meanwhile are searched for complaints.
 */
#include "window/user.h"

#include "measuring.h"
#include "platform/error.h"
#include "support/qt/widget_access.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <chrono>

namespace vorlan::bench {
namespace {

using test::Child;

/// A window that stays unpainted for so long never will be.
constexpr std::chrono::seconds Patience{60};

// Notices the first painting in a window from the moment it is built. It must therefore exist
// before the action whose result it awaits.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(const QWidget& window) : window_(window) {
        // A filter on the application sees the events of all widgets, so child widgets need no
        // filters of their own. Qt drops the filter when this object is destroyed.
        QCoreApplication::instance()->installEventFilter(this);
    }

    void AwaitPaint() const {
        const QDeadlineTimer deadline(Patience);
        // If the action has already led to painting, the flag is set and the loop does not run at
        // all.
        while (!painted_) {
            if (deadline.hasExpired())
                throw Error(window_.objectName().toStdString() + " was not painted");
            QCoreApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Painting any child counts, since window() leads from it to the top-level window. The
        // flag is set just before the widget paints, but it is read after the event has been dealt
        // with. Returning false lets the event go on to the widget.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted_ = painted_ || static_cast<QWidget*>(watched)->window() == &window_;
        return false;
    }

private:
    const QWidget& window_;
    bool painted_ = false;
};

} // namespace

// The folder is declared before the application in the class, so it exists when its path is handed
// over and is destroyed after the application.
User::User() : application_(folder_.Path()) {
    SecondsToShow(MainWindow(), [this] { MainWindow().show(); });
}

QWidget& User::Window(const char* name) {
    return Child(MainWindow(), name);
}

bool User::CanChoose(const char* item) {
    return Child<QAction>(MainWindow(), item).isEnabled();
}

void User::Choose(const char* item) {
    // Triggering a disabled action does nothing, so without this test a step could be missed in
    // silence.
    if (!CanChoose(item))
        throw Error(std::string(item) + " is off");
    Child<QAction>(MainWindow(), item).trigger();
    RefuseComplaints();
}

void User::ChooseWith(const char* item, const char* dialog, const QStringList& values) {
    Choose(item);
    int field = 0;
    // Fields are numbered from 1 in the order of the values, so 8 and 1007 go into Edit1 and
    // Edit2.
    for (const QString& value : values)
        test::TypeInto(Window(dialog), ("Edit" + std::to_string(++field)).c_str(), value);
    test::Click(Window(dialog), "okbtn");
    RefuseComplaints();
}

void User::Write(const std::string& source) {
    SecondsToShow(MainWindow(), [&] { MainWindow().Editor().Load(QString::fromStdString(source)); });
}

void User::Compile(const std::string& source) {
    Write(source);
    SecondsToShow(MainWindow(), [this] { Choose("mcCompile"); });
}

void User::ClickLine(int line) {
    emit MainWindow().Editor().NumberedLineClicked(line);
    RefuseComplaints();
}

void User::CheckAnswer(const Workload& workload) {
    const QString output = Child<TResult>(MainWindow(), "Result").Text();
    // Trimming comes first, because after a final line break the last section would be empty.
    workload.CheckAnswer(output.trimmed().section(u'\n', -1).toStdString());
}

double User::SecondsToShow(QWidget& window, const std::function<void()>& action) {
    // A painting left over from an earlier action would otherwise set the watcher's flag and end
    // the wait too soon.
    QGuiApplication::sync(); // what earlier actions have left to do does not count
    const PaintWatcher watcher(window);
    const double seconds = Seconds([&] {
        action();
        watcher.AwaitPaint();
        QGuiApplication::sync();
    });
    RefuseComplaints();
    return seconds;
}

// Boxes with the look of a message are let through, as a run may end with one. The first box of
// another look becomes an Error with its text.
void User::RefuseComplaints() {
    for (const test::Box& box : boxes_.Take()) {
        if (box.look != test::BoxLook::Message)
            throw Error(box.text);
    }
}

} // namespace vorlan::bench
