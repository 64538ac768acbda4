/*
 * Compares what the main window shows with the session behind it, and fails the walk through the
 * journal at the first mismatch. Most rules look at the present state alone. The rule on the text
 * needs a history: key presses and edit commands set edited_ between two calls of Check(), and
 * CheckText() clears it. Check() belongs after a step whose events have been handled, and the
 * Application must outlive this object, which keeps references into it.
 */
#include "walk/rules.h"

#include "support/qt/widget_access.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vorlan::test {

Rules::Rules(Application& application, const Journal& journal)
    : journal_(journal), session_(application.CurrentSession()), window_(application.MainWindow()),
      menu_(window_.Menu()), editor_(window_.Editor()) {
    editor_.installEventFilter(this);
    // These commands can change the text without a key press in the editor. NoteEdit() ignores
    // them while the editor is read-only, so a change made then still counts as a finding.
    for (QAction* action :
         {menu_.mcNew, menu_.mcOpen, menu_.mcUndo, menu_.mcRedo, menu_.mcCut, menu_.mcPaste, menu_.mcDelete,
          menu_.mcUndoCmd, menu_.mcRedoCmd, menu_.mcCutCmd, menu_.mcPasteCmd, menu_.mcDeleteCmd})
        connect(action, &QAction::triggered, this, &Rules::NoteEdit);
}

bool Rules::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& press = static_cast<const QKeyEvent&>(*event);
        // Arrow keys carry no text and are no edit. Delete is named because its press may carry
        // none either.
        if (!press.text().isEmpty() || press.key() == Qt::Key_Delete)
            NoteEdit();
    }
    return false;
}

void Rules::Check() {
    CheckText();
    CheckCommandState();
    CheckMarks();
    CheckBreakpoints();
    journal_.Require(QGuiApplication::overrideCursor() == nullptr, "the hourglass goes when a run stops");
}

void Rules::CheckText() {
    // At the first call text_ is still empty, so a new editor must be empty too unless an edit was
    // noted.
    journal_.Require(edited_ || editor_.Text() == text_, "the text changes only by editing");
    text_ = editor_.Text();
    edited_ = false;
}

void Rules::CheckCommandState() const {
    const bool compiled = session_.runnable;
    journal_.Require(editor_.isReadOnly() == compiled, "the editor is read-only just while compiled");
    journal_.Require(menu_.mcRun->isEnabled() == compiled && menu_.mcReset->isEnabled() == compiled &&
                         menu_.mcCompile->isEnabled() != compiled,
                     "either Run and Program Reset are on, or Compile is");
    journal_.Require(menu_.mcContinue->isEnabled() == (session_.machine != nullptr),
                     "the debugger's commands are on just while there is a run");
}

void Rules::CheckMarks() const {
    const auto agrees = [this](const QAction* item, bool on) {
        // An option may stay set in the session while nothing is compiled, and its item must then
        // be unmarked.
        return item->isChecked() == (on && session_.runnable);
    };
    journal_.Require(agrees(menu_.mcVariation, session_.parameters.VariationOn),
                     "the variation's mark is true");
    journal_.Require(agrees(menu_.mcCongestion, session_.parameters.Congestion),
                     "the congestion's mark is true");
    journal_.Require(agrees(menu_.mcAlarm, session_.debugger.AlarmOn), "the alarm's mark is true");
    // These two items are marked while their dialogs still wait for an answer.
    journal_.Require(agrees(menu_.mcProfileParam, session_.debugger.ProfileOn) ||
                         agrees(menu_.mcProfileParam, IsShowing("Inform1Fm") || session_.debugger.ProfileOn),
                     "the profile's mark is true");
    // While the dialog is open and the option still off, the first half accepts an unmarked item
    // and the second a marked one. Once it is closed, both halves demand the same.
    journal_.Require(
        agrees(menu_.mcMemAccessParam, session_.recorder.RecordsMemory()) ||
            agrees(menu_.mcMemAccessParam, IsShowing("InForm2Fm") || session_.recorder.RecordsMemory()),
        "the memory pattern's mark is true");
}

void Rules::CheckBreakpoints() const {
    // Lines count from 1 here. As these are sets, two breakpoints on one line need one mark, and a
    // breakpoint beyond the last line is a finding, because no mark is looked for there.
    QSet<int> marked;
    for (int line = 1; line <= editor_.blockCount(); ++line) {
        if (editor_.HasBreakpointMark(line))
            marked << line;
    }
    QSet<int> set;
    for (const Breakpoint& breakpoint : session_.debugger.BreakpointTable) {
        if (breakpoint.IsUsed())
            set << breakpoint.line;
    }
    journal_.Require(marked == set, "the marked lines are those with breakpoints");
}

bool Rules::IsShowing(const char* dialog) const {
    return Child(window_, dialog).isVisible();
}

} // namespace vorlan::test
