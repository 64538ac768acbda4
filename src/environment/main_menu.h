// The main window's menus and commands, and the command states that decide which of them are offered.
// A command gets its handler from the class that performs it, through On(). A key that another window
// passes on to the main window performs the command that has that key, when the command is on.
#pragma once

#include "simulator/session.h"

#include <QAction>
#include <QSet>

#include <functional>

class QKeyEvent;
class QMainWindow;

namespace vorlan {

enum class MenuState { msEditing = 1, msCompiled, msRunReturned, msTextView };

class MainMenu : public QObject {
public:
    /// Fills the window's menu bar. Everything is on until the first SetMenuState.
    MainMenu(const Session& session, QMainWindow& window);

    /// Gives the item its handler. An error that the handler raises is shown in a box.
    void On(QAction* item, const std::function<void()>& handler);
    /// The step follows the handler of every item, also one that raised.
    void AfterEachCommand(std::function<void()> step) { afterEachCommand_ = std::move(step); }

    /// Applies the state's column of the table of command states, and leaves all other items alone.
    void SetMenuState(MenuState state);

    /// Switches one item. Use this, not QAction::setEnabled: an item is enabled only while it is on and
    /// all the menus above it are.
    void Switch(QAction* item, bool on);

    /// Keeps the keys of the commands from the widget, also while their commands are off.
    void TakeKeysFrom(QWidget* widget);

    // A menu is given by the action of its title. Choosing an item never changes its check mark by
    // itself: the handler does that.
    QAction *mFile, *mcNew, *mcOpen, *mcSave, *mcSaveAs, *mcLoadInFile, *mcSaveAsOut, *mcLoadCharts,
        *mcSaveCharts, *mcPrint, *mcPrintSource, *mcPrintLog, *mcExit;
    QAction *mEdit, *mcUndo, *mcRedo, *mcCut, *mcCopy, *mcPaste, *mcDelete, *mcSelectAll, *mcFont;
    QAction *mRun, *mcCompile, *mcRun, *mcReset;
    QAction *mParameters, *mcVariation, *mcAlarm, *mcDelay, *mcCongestion, *mcPacketSize, *mcMsgTime,
        *mcSwitchTime, *mcSwitchLimit, *mcCreateTime, *mcChanTime, *mcProfileParam, *mcMemAccessParam;
    QAction *mDebug, *mcDisplay, *mcTraceVar, *mcClearTrace, *mcWriteVar, *mcStep, *mcStepProc, *mcContinue;
    QAction *mView, *mcTime, *mcUtilization, *mcChanWatches, *mcStatus, *mcStack, *mcMemAccess, *mcMetrics,
        *mcTextInfo, *mcGraph, *mcLog, *mcProgOut;
    QAction *mCharts, *mcCStatus, *mcCProcTree, *mcCProcAssign, *mcCProfile, *mcCUtilization, *mcCChannel,
        *mcCChannelActivity, *mcCWorkpool, *mcCTopology, *mcCCloseAllCharts;
    QAction *mHelp, *mcContents, *mcAbout;

    /// The edit commands of the tool bar. They are in no menu, and stay on in every state.
    QAction *mcUndoCmd, *mcRedoCmd, *mcCutCmd, *mcCopyCmd, *mcPasteCmd, *mcDeleteCmd;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddFileMenu();
    void AddEditMenu();
    void AddRunMenu();
    void AddParametersMenu();
    void AddDebugMenu();
    void AddViewMenu();
    void AddChartsMenu();
    void AddHelpMenu();
    void AddEditButtonCommands();

    void Enable(const QList<QAction*>& items, bool menuOn);
    /// The command that has the key, if any.
    QAction* CommandOfKey(const QKeyEvent& event) const;

    const Session& session_;
    QMainWindow& window_;
    QSet<const QAction*> switchedOff_;
    /// The last state applied was msRunReturned.
    bool runReturned_ = false;
    std::function<void()> afterEachCommand_;
};

} // namespace vorlan
