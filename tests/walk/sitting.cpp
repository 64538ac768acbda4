/*
 * Takes one running application through a chain of random steps. Step() makes a move, lets its
 * events settle, brings the folder tree back into the playground, notes how a run has stopped and
 * has the rules checked. Moves are drawn by weights that follow the present state, so that
 * programs are compiled, run and stopped more often than blind clicks would manage. Modal dialogs
 * that a move opens are answered within the move by ModalUser, which must therefore exist
 * beforehand. Once the application reports its exit, the walk needs a new Sitting.
 */
#include "walk/sitting.h"

#include "environment/dialogs/ok_cancel_dialog.h"
#include "support/qt/widget_access.h"
#include "support/storage_faults.h"
#include "widgets/folder_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace vorlan::test {
namespace {

void Settle() {
    // Twice, as a box that is answered in the first round leaves windows to be painted in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents() leaves objects given to deleteLater() alive.
    // Without this line, closed windows would pile up and still be found as children of the main
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// application_ has to be declared before window_, session_, chartDialog_ and rules_, because
// members are built in the order of their declaration and these are taken from it.
Sitting::Sitting(Dice& dice, Journal& journal, Playground& playground)
    : dice_(dice), journal_(journal), playground_(playground), hands_(dice, journal),
      application_(playground.Folder()), window_(application_.MainWindow()),
      session_(application_.CurrentSession()), chartDialog_(Child(window_, "ChartSvLdFm")),
      rules_(application_, journal) {
    journal.Note("start");
    QObject::connect(&application_, &Application::Exited, [this] { exited_ = true; });
    window_.show();
    Settle();
}

void Sitting::Step() {
    journal_.StartStep();
    // An edited text may be compiled, but its run might never end. The step is then spent on
    // Reset, before a later one could choose Run.
    if (session_.runnable && !playground_.IsKnownToEnd(window_.Editor().Text()))
        Choose(*window_.Menu().mcReset);
    else
        (this->*ChooseMove())();
    // The rules come last, as they hold for a window at rest and not for one with events still
    // waiting.
    Settle();
    KeepToPlayground();
    NoteRun();
    rules_.Check();
}

Sitting::Move Sitting::ChooseMove() {
    const int others = static_cast<int>(OtherWindows().size());
    const bool lacksBreakpoints = session_.runnable && !session_.debugger.BreakpointTable[1].IsUsed();
    // The weights are relative. With a program compiled, a breakpoint set and no other window or
    // error pane open, they add up to 300 + 40 + 15 + 1 + 5 = 361, so a command is chosen about
    // five times in six. Weights of 0 also protect the moves that pick from a list of windows,
    // which must not be empty.
    return dice_.PickByWeight<Move>({
        {300, &Sitting::ChooseCommand},
        {40, &Sitting::UseMainWindow},
        {lacksBreakpoints ? 150 : 15, &Sitting::ClickSourceLine},
        {Child(window_, "RichEdit2").isVisible() ? 20 : 0, &Sitting::ClickErrorPane},
        {others > 0 ? 250 : 0, &Sitting::UseOtherWindow},
        {5 * others, &Sitting::CloseWindow},
        {OpenDialogs().isEmpty() ? 0 : 500, &Sitting::AnswerDialog},
        {chartDialog_.isVisible() ? 40 : 0, &Sitting::SaveOrLoadCharts},
        {1, &Sitting::RemoveTemporaryFolder},
        {5, &Sitting::ChooseCommandOnFullDisk},
    });
}

void Sitting::ChooseCommand() {
    Weighted<QAction*> items;
    for (const QMenu* menu : window_.findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            // A submenu is visited as a menu of its own, so the entry that opens it is passed
            // over. So is an entry without a name, which the journal could not tell from others.
            if (item->isEnabled() && !item->menu() && !item->objectName().isEmpty())
                items.emplace_back(WeightOf(*item), item);
        }
    }
    Choose(*dice_.PickByWeight(items));
}

void Sitting::Choose(QAction& item) {
    journal_.Note("command " + item.objectName());
    // Returns only when the modal dialogs that the command opens have been closed.
    item.trigger();
}

// The table comes first, then the item's menu, and what is in neither gets 1. The table steers
// towards long runs of useful commands: without a known program Open rises from 20 to 200, and at
// a break Continue and Step rise from 5 to 100. Marked options get 3, so that they mostly stay as
// they are.
int Sitting::WeightOf(const QAction& item) const {
    const MainMenu& menu = window_.Menu();
    const bool atBreak = session_.machine && session_.machine->ProgramStatus == Status::stBreak;
    const bool hasProgram = playground_.IsKnownToEnd(window_.Editor().Text());
    const std::map<const QAction*, int> special = {
        {menu.mcOpen, hasProgram ? 20 : 200},
        {menu.mcCompile, hasProgram ? 30 : 20},
        {menu.mcRun, atBreak ? 15 : 60},
        {menu.mcReset, session_.machine && !atBreak ? 100 : 15},
        {menu.mcContinue, atBreak ? 100 : 5},
        {menu.mcStep, atBreak ? 100 : 5},
        {menu.mcProfileParam, item.isChecked() ? 3 : 50},
        {menu.mcMemAccessParam, item.isChecked() ? 3 : 25},
        {menu.mcCProfile, 60},
        {menu.mcCCloseAllCharts, 5},
        {menu.mcDisplay, 5},
        {menu.mcLoadInFile, 10},
        {menu.mcSaveCharts, 20},
        {menu.mcLoadCharts, 10},
    };
    if (const auto found = special.find(&item); found != special.end())
        return found->second;
    const auto isIn = [&](const QAction* title) { return title->menu()->actions().contains(&item); };
    if (isIn(menu.mCharts) || isIn(menu.mView) || isIn(menu.mDebug))
        return 20;
    return isIn(menu.mParameters) || isIn(menu.mcTextInfo) ? 5 : 1;
}

void Sitting::ClickSourceLine() {
    // Blocks are numbered from 0: a text of 30 lines gives the bounds 10 and 29.
    SourceEditor& editor = window_.Editor();
    // The statements are in the later lines.
    const int line = dice_.Between(editor.blockCount() / 3, editor.blockCount() - 1);
    // Setting the cursor scrolls the line into view. cursorRect() is in coordinates of the
    // viewport, so the click has to go there and not to the editor.
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line)));
    hands_.ClickAt(*editor.viewport(), editor.cursorRect().center());
}

void Sitting::ClickErrorPane() {
    hands_.ClickSomewhere(*Child<ErrorPane>(window_, "RichEdit2").viewport());
}

void Sitting::UseOtherWindow() {
    hands_.Use(*dice_.Pick(OtherWindows()));
}

void Sitting::CloseWindow() {
    // Closing the main window can end the sitting, hence the small chance.
    hands_.Close(dice_.OneIn(100) ? window_ : *dice_.Pick(OtherWindows()));
}

void Sitting::AnswerDialog() {
    QWidget& dialog = *dice_.Pick(OpenDialogs());
    // Clicked before the fields are collected, because it may change which are enabled, and
    // Usable() leaves out the others.
    if (auto* variationOn = dialog.findChild<QWidget*>("VarOn"); variationOn && dice_.OneIn(2))
        hands_.Click(*variationOn);
    for (QLineEdit* field : Usable<QLineEdit>(dialog)) {
        // The field of an editable combo box is a child of that box. It mostly gets one of the
        // listed entries, and a number if the list is empty.
        auto* list = qobject_cast<QComboBox*>(field->parentWidget());
        if (list && list->count() > 0 && !dice_.OneIn(5))
            hands_.Type(*field, list->itemText(dice_.Between(0, list->count() - 1)));
        else if (!list && dialog.objectName() == "InVar")
            hands_.Type(*field, playground_.Variable(window_.Editor().Text()));
        else if (dialog.windowTitle() == "Performance Profile Chart" && !dice_.OneIn(3))
            hands_.Type(*field, dice_.Pick({"10", "50", "200"}));
        else
            hands_.Type(*field, playground_.Number());
    }
    // If the dialog refuses an Ok and stays open, a later step can answer it again with other
    // texts.
    const auto answer = dice_.OneIn(6) ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok;
    for (QPushButton* button : Usable<QPushButton>(dialog)) {
        const auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        if (box && box->standardButton(button) == answer)
            hands_.Click(*button);
    }
}

void Sitting::SaveOrLoadCharts() {
    chartDialog_.findChild<FolderTree*>()->Choose(playground_.ChartFolder());
    const bool all = dice_.OneIn(3);
    for (QCheckBox* box : Usable<QCheckBox>(chartDialog_))
        box->setChecked(all || dice_.OneIn(5));
    journal_.Note(chartDialog_.windowTitle());
    hands_.Click(Child(chartDialog_, "Button4"));
}

void Sitting::RemoveTemporaryFolder() {
    journal_.Note("temporary folder removed");
    std::filesystem::remove_all(session_.files.TempDir());
}

void Sitting::ChooseCommandOnFullDisk() {
    journal_.Note("disk full");
    // The limit needs a name, as a temporary would be destroyed before the command begins.
    const FileSizeLimit full(dice_.Pick({0, 100, 2000}));
    ChooseCommand();
}

QList<QWidget*> Sitting::OtherWindows() const {
    QList<QWidget*> windows = window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Direct children also include the parts laid out inside the main window, which isWindow()
    // sorts out.
    windows.removeIf([](const QWidget* child) { return !child->isWindow() || !child->isVisible(); });
    return windows;
}

QList<QWidget*> Sitting::OpenDialogs() const {
    QList<QWidget*> dialogs = OtherWindows();
    dialogs.removeIf([](const QWidget* window) { return !qobject_cast<const OkCancelDialog*>(window); });
    return dialogs;
}

// The tree leads anywhere on the machine, and the next click may be on Save.
void Sitting::KeepToPlayground() {
    FolderTree& tree = *chartDialog_.findChild<FolderTree*>();
    if (chartDialog_.isVisible() && !playground_.Contains(tree.Chosen()))
        tree.Choose(playground_.Folder());
}

void Sitting::NoteRun() {
    const double clock = session_.machine ? session_.machine->Clock : 0;
    // The exchange must come first, so that clock_ returns to 0 when there is no machine. If a run
    // stops at 40, is reset, and the next one stops at 40 too, the second is noted as well. An
    // unchanged clock means that nothing has run since the last step.
    if (clock == std::exchange(clock_, clock) || !session_.machine)
        return;
    switch (session_.machine->ProgramStatus) {
    case Status::stBreak: return journal_.Note("run stops at a break");
    case Status::stFinished: return journal_.Note("run finishes");
    case Status::stDeadlock: return journal_.Note("run deadlocks");
    default: return journal_.Note("run halts");
    }
}

} // namespace vorlan::test
