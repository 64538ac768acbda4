/*
 * Drives the real application through its menu items, keys and dialogs, so that tests act as a
 * user does. Modal dialogs block the call that opens them; an event filter on the whole
 * application therefore notices each one being shown and lets the next queued step work it from
 * the event loop. Steps have to be queued before the command that opens their dialog. Most actions
 * let pending events run before or after, so that a test sees the finished state.
 */
#include "environment/application_fixture.h"

#include "widgets/text_conversion.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace vorlan::test {

DialogUser::DialogUser() {
    // Native dialogs have no Qt children, and QueueFile looks for the name field among them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::instance()->installEventFilter(this);
}

DialogUser::~DialogUser() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " queued dialog steps were never taken";
}

void DialogUser::QueueFile(const std::filesystem::path& path, int type) {
    Queue([path, type](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectNameFilter(files.nameFilters().at(type));
        Child<QLineEdit>(dialog, "fileNameEdit").setText(PathText(path));
        dialog.accept();
        // A file dialog can refuse its input and stay open. It must still be closed, or the
        // command that opened it would never return.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "The dialog has refused " << path;
            dialog.reject();
        }
    });
}

void DialogUser::QueuePdf(const std::filesystem::path& path, const QString& proposedName) {
    // Captured by value, because the step runs after this call has returned.
    Queue([path, proposedName](QDialog& dialog) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
        EXPECT_EQ(printer->docName(), proposedName);
        printer->setOutputFileName(PathText(path));
        dialog.done(QDialog::Accepted);
    });
}

bool DialogUser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    // The show event arrives while the dialog is still being opened, so the work is put off to the
    // event loop. With the dialog as context, the call is dropped if the dialog goes first.
    if (dialog && !qobject_cast<QMessageBox*>(dialog) && dialog->objectName() != "InputBox")
        QTimer::singleShot(0, dialog, [this, dialog] { Work(*dialog); });
    return false;
}

void DialogUser::Work(QDialog& dialog) {
    shown_.push_back(dialog.objectName().toStdString());
    if (steps_.empty()) {
        dialog.reject();
        return;
    }
    // Taken off the queue before it is called, since a step may open another dialog that comes
    // back here for the next one.
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
}

// Members are built in the order of their declaration, so boxes and dialogs are already watching
// when the application starts.
ApplicationTest::ApplicationTest()
    : application(folder.Path()), window(application.MainWindow()), editor(window.Editor()),
      session(application.CurrentSession()) {
    window.show();
}

void ApplicationTest::Choose(const char* item) {
    auto& action = Child<QAction>(window, item);
    EXPECT_TRUE(action.isEnabled()) << item << " is off";
    action.trigger();
    QCoreApplication::processEvents();
}

void ApplicationTest::Press(const char* key) {
    QCoreApplication::processEvents();
    window.FocusEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(&editor, combination.key(), combination.keyboardModifiers());
    QCoreApplication::processEvents();
}

void ApplicationTest::Write(const QString& text) {
    editor.selectAll();
    editor.insertPlainText(text);
}

void ApplicationTest::Compile(const QString& program) {
    Write(program);
    Choose("mcCompile");
    // A failed ASSERT leaves only this method; CompileAndRun would still go on to the run.
    ASSERT_EQ(Child<ErrorPane>(window, "RichEdit2").toPlainText(), "No Errors");
}

void ApplicationTest::CompileAndRun(const QString& program) {
    Compile(program);
    Choose("mcRun");
    boxes.Take();
}

void ApplicationTest::ClickLine(int line) {
    ClickOnLine(editor, line);
}

QString ApplicationTest::OutputText() {
    QCoreApplication::processEvents();
    return Child<QPlainTextEdit>(Window("Result"), "RichEdit1").toPlainText();
}

void ClickOnLine(QPlainTextEdit& pane, int line) {
    // Blocks are counted from 0 and lines from 1.
    const QTextCursor start(pane.document()->findBlockByNumber(line - 1));
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, pane.cursorRect(start).center());
    QCoreApplication::processEvents();
}

} // namespace vorlan::test
