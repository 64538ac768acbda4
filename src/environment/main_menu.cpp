/*
 * Builds the menu bar from Item descriptions and keeps the QAction of each entry in a member,
 * through which other classes attach handlers with On. What is enabled follows from one shared
 * set, switchedOff_: Switch changes the set, and Enable works the result down the menu tree. Keys
 * take a separate path: the event filter looks up the action that has the key, keeps the key from
 * the watched widget and, when the key was passed on to the main window, triggers the action.
 */
#include "environment/main_menu.h"

#include "widgets/guard.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace vorlan {
namespace {

// Fields left out at the end stay empty strings, and an empty key means no shortcut. The & in a
// caption marks the letter that picks the entry from the keyboard.
struct Item {
    const char* name;
    const char* caption;
    const char* key = "";
    const char* hint = ""; // for the status bar
};

QAction* Describe(QAction* action, const Item& item) {
    action->setObjectName(item.name);
    action->setText(item.caption);
    action->setShortcut(QKeySequence(item.key));
    action->setStatusTip(item.hint);
    return action;
}

// The owner is the menu bar, or another menu when this is to be a submenu. The QMenu is the
// owner's child, and its menuAction stands for it from here on: AddItem gets back to the menu
// through menu().
QAction* AddMenu(QWidget* owner, const Item& item) {
    QAction* title = Describe((new QMenu(owner))->menuAction(), item);
    owner->addAction(title);
    return title;
}

QAction* AddItem(QAction* menu, const Item& item) {
    return Describe(menu->menu()->addAction(QString()), item);
}

/// Qt turns the mark over before it tells the handlers. This first handler turns it back.
QAction* AddCheckItem(QAction* menu, const Item& item) {
    QAction* action = AddItem(menu, item);
    action->setCheckable(true);
    // Choosing an unmarked item gives toggled(true), then triggered(true). This sets the mark
    // back, which gives toggled(false), and the handler from On then finds the item unmarked.
    // setChecked does not emit triggered, so this does not call itself.
    QObject::connect(action, &QAction::triggered, [action](bool checked) { action->setChecked(!checked); });
    return action;
}

void AddSeparator(QAction* menu) {
    menu->menu()->addSeparator();
}

} // namespace

MainMenu::MainMenu(const Session& session, QMainWindow& window) : session_(session), window_(window) {
    window.menuBar()->setObjectName("MainMenu1");
    AddFileMenu();
    AddEditMenu();
    AddRunMenu();
    AddParametersMenu();
    AddDebugMenu();
    AddViewMenu();
    AddChartsMenu();
    AddHelpMenu();
    AddEditButtonCommands();
    // While a run has returned, the chart of memory accesses is offered exactly while they are recorded,
    // also when the user ticks the parameter at a break.
    connect(mcMemAccessParam, &QAction::toggled, this, [this](bool marked) {
        // A choice by the user emits toggled twice, there and back, before the item's handler
        // runs. The last signal decides, so the chart's item ends up agreeing with the mark.
        if (runReturned_)
            Switch(mcMemAccess, marked);
    });
    window.installEventFilter(this);
}

// Qt calls the handlers in the order in which they were connected: for a check item first the
// turning back, then this handler, then the step. afterEachCommand_ is read only when the item is
// chosen, so the step may be set after On.
void MainMenu::On(QAction* item, const std::function<void()>& handler) {
    ConnectGuarded(item, &QAction::triggered, &window_, handler);
    // Connected after the handler, so called after it.
    connect(item, &QAction::triggered, this, [this] {
        if (afterEachCommand_)
            afterEachCommand_();
    });
}

void MainMenu::AddFileMenu() {
    mFile = AddMenu(window_.menuBar(), {"mFile", "&File", "", "File related commands"});
    mcNew = AddItem(mFile, {"mcNew", "&New", "Ctrl+N"});
    mcOpen = AddItem(mFile, {"mcOpen", "&Open...", "Ctrl+O"});
    mcSave = AddItem(mFile, {"mcSave", "&Save", "Ctrl+S", "Save Current File"});
    mcSaveAs = AddItem(mFile, {"mcSaveAs", "Save &As...", "", "Save current file as"});
    AddSeparator(mFile);
    mcLoadInFile = AddItem(mFile, {"mcLoadInFile", "Load &Input File...", "Ctrl+I", "Read Input from File"});
    mcSaveAsOut = AddItem(mFile, {"mcSaveAsOut", "Sa&ve Log File As...", "",
                                  "Save the content of Execution and Output form to a file"});
    AddSeparator(mFile);
    mcLoadCharts = AddItem(mFile, {"mcLoadCharts", "&Load Charts..."});
    mcSaveCharts = AddItem(mFile, {"mcSaveCharts", "Save &Charts..."});
    AddSeparator(mFile);
    mcPrint = AddMenu(mFile->menu(), {"mcPrint", "&Print", "", "Print either of the two windows"});
    mcPrintSource = AddItem(mcPrint, {"mcPrintSource", "&Source...", "", "Print source code"});
    mcPrintLog = AddItem(mcPrint, {"mcPrintLog", "&Log File...", "", "Print errors or output"});
    AddSeparator(mFile);
    mcExit = AddItem(mFile, {"mcExit", "E&xit", "Alt+X"});
}

void MainMenu::AddEditMenu() {
    mEdit = AddMenu(window_.menuBar(), {"mEdit", "&Edit", "", "Edit Compiler Window"});
    mcUndo = AddItem(mEdit, {"mcUndo", "&Undo", "Ctrl+Z"});
    mcRedo = AddItem(mEdit, {"mcRedo", "&Redo", "Shift+Ctrl+Z"});
    AddSeparator(mEdit);
    mcCut = AddItem(mEdit, {"mcCut", "Cu&t", "Ctrl+X"});
    mcCopy = AddItem(mEdit, {"mcCopy", "&Copy", "Ctrl+C"});
    mcPaste = AddItem(mEdit, {"mcPaste", "&Paste", "Ctrl+V"});
    mcDelete = AddItem(mEdit, {"mcDelete", "&Delete", "Ctrl+Del"});
    mcSelectAll = AddItem(mEdit, {"mcSelectAll", "&Select All", "Ctrl+A"});
    AddSeparator(mEdit);
    mcFont = AddItem(mEdit, {"mcFont", "&Font...", "Ctrl+F"});
}

void MainMenu::AddRunMenu() {
    mRun = AddMenu(window_.menuBar(), {"mRun", "&Run", "", "Run the program"});
    mcCompile = AddItem(mRun, {"mcCompile", "C&ompile", "Ctrl+F9", "Compile Program"});
    mcRun = AddItem(mRun, {"mcRun", "&Run", "F9", "Execute Program"});
    mcReset = AddItem(mRun, {"mcReset", "Program R&eset", "", "Stop Program Execution"});
}

void MainMenu::AddParametersMenu() {
    mParameters = AddMenu(window_.menuBar(), {"mParameters", "&Parameters"});
    mcVariation = AddCheckItem(mParameters, {"mcVariation", "&Variation..."});
    mcAlarm = AddCheckItem(mParameters, {"mcAlarm", "Time &Alarm...", "", "Set Alarm"});
    AddSeparator(mParameters);
    mcDelay = AddItem(mParameters, {"mcDelay", "Communication Link &Delay..."});
    mcCongestion = AddCheckItem(mParameters, {"mcCongestion", "&Congestion"});
    mcPacketSize = AddItem(mParameters, {"mcPacketSize", "Packet &Size..."});
    mcMsgTime = AddItem(mParameters, {"mcMsgTime", "&Message Initialization Time"});
    AddSeparator(mParameters);
    mcSwitchTime = AddItem(mParameters, {"mcSwitchTime", "Process Context-Switch Time..."});
    mcSwitchLimit = AddItem(mParameters, {"mcSwitchLimit", "Process Context-Switch Limit..."});
    mcCreateTime = AddItem(mParameters, {"mcCreateTime", "Process Creation Time..."});
    mcChanTime = AddItem(mParameters, {"mcChanTime", "Channel Read/Write Time..."});
    AddSeparator(mParameters);
    mcProfileParam = AddCheckItem(
        mParameters, {"mcProfileParam", "Program Performance &Profile...", "", "Enable Graph Output"});
    mcMemAccessParam = AddCheckItem(mParameters, {"mcMemAccessParam", "&Memory Access Pattern..."});
}

void MainMenu::AddDebugMenu() {
    mDebug = AddMenu(window_.menuBar(), {"mDebug", "&Debug", "", "Debug Commands"});
    mcDisplay = AddItem(
        mDebug, {"mcDisplay", "&Display Breaks", "", "Displays breakpoints, trace variables, alarms."});
    AddSeparator(mDebug);
    mcTraceVar = AddItem(mDebug, {"mcTraceVar", "T&race Variable..."});
    mcClearTrace = AddItem(mDebug, {"mcClearTrace", "C&lear Trace..."});
    mcWriteVar = AddItem(mDebug, {"mcWriteVar", "&Write Variable..."});
    AddSeparator(mDebug);
    mcStep = AddItem(mDebug, {"mcStep", "St&ep...", "F7"});
    mcStepProc = AddItem(mDebug, {"mcStepProc", "Step &Process..."});
    mcContinue = AddItem(mDebug, {"mcContinue", "Co&ntinue", "F8", "Continoues Program Execution"});
}

void MainMenu::AddViewMenu() {
    mView = AddMenu(window_.menuBar(), {"mView", "&View"});
    mcTime = AddItem(mView, {"mcTime", "Parallel Execution &Time"});
    AddSeparator(mView);
    mcUtilization = AddItem(mView, {"mcUtilization", "Processor &Utilization..."});
    mcChanWatches = AddItem(mView, {"mcChanWatches", "Processor Channel &Watches"});
    AddSeparator(mView);
    mcStatus = AddItem(mView, {"mcStatus", "Process &Status...", "", "Shows Processor Status"});
    mcStack = AddItem(mView, {"mcStack", "Process &Memory Stack"});
    mcMemAccess = AddItem(mView, {"mcMemAccess", "Memory &Access Pattern"});
    AddSeparator(mView);
    mcMetrics = AddItem(mView, {"mcMetrics", "&Performance Metrics"});
    mcTextInfo = AddMenu(mView->menu(), {"mcTextInfo", "Textual &Info"});
    mcGraph =
        AddItem(mcTextInfo, {"mcGraph", "Performance &Graph", "F4", "View the Graph of PROFILE command"});
    mcLog = AddItem(mcTextInfo, {"mcLog", "&Log File", "F3", "View results"});
    mcProgOut = AddItem(mcTextInfo, {"mcProgOut", "&Program Output"});
}

// The letters marked with & all differ within this menu: C belongs to Channel Communication, so
// Channel Activity has H and Close All Charts has L. A new item needs a free letter.
void MainMenu::AddChartsMenu() {
    mCharts = AddMenu(window_.menuBar(), {"mCharts", "&Charts"});
    mcCStatus = AddItem(mCharts, {"mcCStatus", "&Process Activity Chart"});
    mcCProcTree = AddItem(mCharts, {"mcCProcTree", "Process &Tree"});
    mcCProcAssign = AddItem(mCharts, {"mcCProcAssign", "Process &Assignment Chart"});
    AddSeparator(mCharts);
    mcCProfile = AddItem(mCharts, {"mcCProfile", "P&rogram Performance Profile"});
    mcCUtilization = AddItem(mCharts, {"mcCUtilization", "Processor Overall &Utilization"});
    AddSeparator(mCharts);
    mcCChannel = AddItem(mCharts, {"mcCChannel", "&Channel Communication Chart..."});
    mcCChannelActivity = AddItem(mCharts, {"mcCChannelActivity", "C&hannel Activity Chart"});
    mcCWorkpool = AddItem(mCharts, {"mcCWorkpool", "&Workpool Chart"});
    AddSeparator(mCharts);
    mcCTopology = AddItem(mCharts, {"mcCTopology", "&Multicomputer Topology"});
    AddSeparator(mCharts);
    mcCCloseAllCharts = AddItem(mCharts, {"mcCCloseAllCharts", "C&lose All Charts"});
}

void MainMenu::AddHelpMenu() {
    mHelp = AddMenu(window_.menuBar(), {"mHelp", "&Help", "", "Help topics"});
    mcContents = AddItem(mHelp, {"mcContents", "&Contents", "F1", "View Help file"});
    AddSeparator(mHelp);
    mcAbout = AddItem(mHelp, {"mcAbout", "&About", "", "About the author"});
}

// Adding the actions to the window itself lets Ctrl+L work without a menu. The other five have no
// key: Qt takes a key shared by two enabled actions as ambiguous and triggers neither, so those
// keys stay with the Edit menu. Enable walks the menu bar and does not reach these actions.
void MainMenu::AddEditButtonCommands() {
    const auto add = [this](const Item& item) {
        QAction* action = Describe(new QAction(&window_), item);
        window_.addAction(action);
        return action;
    };
    mcUndoCmd = add({"mcUndoCmd", "Undo"});
    mcRedoCmd = add({"mcRedoCmd", "Redo"});
    mcCutCmd = add({"mcCutCmd", "Cut"});
    mcCopyCmd = add({"mcCopyCmd", "Copy"});
    mcPasteCmd = add({"mcPasteCmd", "Paste"});
    mcDeleteCmd = add({"mcDeleteCmd", "Delete", "Ctrl+L"});
}

// The set holds only what was switched off itself, not what is off because of a menu above it.
// After Switch(mcNew, false), Switch(mFile, false) and Switch(mFile, true) the File menu is back,
// but mcNew is still off.
void MainMenu::Switch(QAction* item, bool on) {
    if (on)
        switchedOff_.remove(item);
    else
        switchedOff_.insert(item);
    Enable(window_.menuBar()->actions(), true);
}

// Carries down whether everything above is on. An item in a menu that is off gets disabled itself,
// so eventFilter can go by the command's own isEnabled.
void MainMenu::Enable(const QList<QAction*>& items, bool menuOn) {
    for (QAction* item : items) {
        const bool on = menuOn && !switchedOff_.contains(item);
        item->setEnabled(on);
        if (const QMenu* menu = item->menu())
            Enable(menu->actions(), on);
    }
}

void MainMenu::TakeKeysFrom(QWidget* widget) {
    widget->installEventFilter(this);
}

// Filtering the override lets the command have its key, so that a key press reaches a watched widget only
// while the command is off. One that reaches the main window itself was passed on by another window.
bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    // Qt first sends ShortcutOverride, to ask whether the focused widget wants the key for itself.
    // Both types are QKeyEvents, as the cast requires.
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    QAction* command = isKey ? CommandOfKey(*static_cast<QKeyEvent*>(event)) : nullptr;
    // Only the key press triggers. If the override did so too, the command would run once here and
    // again through Qt's own shortcut.
    if (command && watched == &window_ && event->type() == QEvent::KeyPress && command->isEnabled())
        command->trigger();
    // The key is held back also while its command is off: with Undo off, Ctrl+Z in the editor does
    // nothing, where a QPlainTextEdit would undo by itself.
    return command != nullptr;
}

QAction* MainMenu::CommandOfKey(const QKeyEvent& event) const {
    // Keys of the number pad carry KeypadModifier, which the shortcuts lack; left in, it would
    // keep Ctrl+Del on the pad from matching.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // A key that types a character without a modifier is no command, so plain typing needs no
    // search. F9 has no modifier either, but it gives no text and goes on to the lookup.
    if (modifiers == Qt::NoModifier && !event.text().isEmpty())
        return nullptr;
    const QKeySequence key(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
    // Actions without a shortcut hold an empty sequence too, so an empty key would match one of
    // them.
    if (key.isEmpty())
        return nullptr;
    // Takes in every action below the window, also the disabled ones, whose keys eventFilter has
    // to hold back.
    const QList<QAction*> actions = window_.findChildren<QAction*>();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const QAction* action) { return action->shortcut() == key; });
    return found == actions.end() ? nullptr : *found;
}

} // namespace vorlan
