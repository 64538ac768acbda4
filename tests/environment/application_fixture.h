// The whole environment in a folder of its own, used as a user would use it.
#pragma once

#include "app/application.h"
#include "support/folders.h"
#include "support/qt/box_log.h"
#include "support/qt/widget_access.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>

namespace vorlan::test {

/// While it lives, works the modal dialogs other than boxes. One that nobody has planned for is cancelled,
/// and a step still queued when it goes fails the test.
class DialogUser : public QObject {
public:
    DialogUser();
    ~DialogUser() override;
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    /// The next dialog is handed to the step, which must close it.
    void Queue(std::function<void(QDialog&)> step) { steps_.push_back(std::move(step)); }
    /// Selects the file type with that index in the next file dialog, types the path and accepts.
    void QueueFile(const std::filesystem::path& path, int type = 0);
    /// Prints to that file from the next print dialog, which must propose the name.
    void QueuePdf(const std::filesystem::path& path, const QString& proposedName);

    /// The object names of the dialogs shown since the last call.
    std::vector<std::string> Take() { return std::exchange(shown_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Work(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> steps_;
    std::vector<std::string> shown_;
};

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest();

    /// Chooses the menu item of that name, which must be on.
    void Choose(const char* item);
    bool IsOn(const char* item) { return Child<QAction>(window, item).isEnabled(); }
    /// Presses a key, such as "Ctrl+F9", in the editor.
    void Press(const char* key);

    /// Replaces the editor's text as an edit would, so that it counts as modified.
    void Write(const QString& text);
    /// Writes the program and compiles it, which must succeed.
    void Compile(const QString& program);
    /// Compiles and runs the program, and passes over the boxes that this shows.
    void CompileAndRun(const QString& program);
    /// Clicks on a line of the editor, counted from 1.
    void ClickLine(int line);

    /// One of the other windows, by its object name.
    QWidget& Window(const char* name) { return Child(window, name); }
    QString OutputText();

    ScratchFolder folder;
    BoxLog boxes;
    DialogUser dialogs;
    Application application;
    TVorlan& window;
    SourceEditor& editor;
    const Session& session;
};

/// Clicks on a line, counted from 1, of an editor or pane.
void ClickOnLine(QPlainTextEdit& pane, int line);

} // namespace vorlan::test
