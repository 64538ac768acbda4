// The table of command states: which menu items each state switches on and off.
#include "environment/main_menu.h"

#include <array>
#include <vector>

namespace vorlan {
namespace {

// The value keep leaves an item as the previous state left it. The value offUnchecked also clears
// the check mark, so that an option chosen for one program does not carry over to the next.
enum Setting { keep, on, off, offUnchecked };

/// The editing state has two columns: only after Program Reset is there a run to look at.
enum Column { editing, editingAfterReset, compiled, runReturned, textView, ColumnCount };

// Items in one row change together. The settings are indexed by Column, so the enumerators must
// stay in the order of the table's columns, with ColumnCount last.
struct Row {
    std::vector<QAction*> items;
    std::array<Setting, ColumnCount> settings;
};

// Builds the table afresh for each change of state, because some settings depend on the session
// and on a check mark at that moment. For a program compiled for a multicomputer, ifLinks is on,
// and the compiled column enables the delay, packet size and congestion items; otherwise it
// disables them.
std::vector<Row> CommandStates(const MainMenu& m, const Session& session) {
    const Setting ifLinks = session.tables.IsMulticomputer() ? on : off;
    const Setting ifChannels = session.recorder.ChannelCount > 0 ? on : off;
    const Setting ifProfile = session.debugger.ProfileOn ? on : off;
    // Read before any row is applied. That does no harm to the editing columns, which clear this
    // mark, because only the run returned column uses the value.
    const Setting ifAccesses = m.mcMemAccessParam->isChecked() ? on : off;
    // clang-format off
    return {
        //                                         editing       after reset   compiled  run returned  text view
        {{m.mcNew, m.mcOpen, m.mcSave, m.mcSaveAs}, {on,           on,           off,      keep,         keep}},
        {{m.mcLoadInFile},                          {off,          off,          on,       keep,         keep}},
        {{m.mcSaveAsOut},                           {off,          off,          keep,     on,           on}},
        {{m.mcLoadCharts, m.mcPrint},               {on,           on,           keep,     keep,         keep}},
        {{m.mcSaveCharts},                          {off,          on,           off,      keep,         keep}},
        {{m.mcPrintLog},                            {keep,         keep,         keep,     on,           on}},
        {{m.mEdit},                                 {on,           on,           off,      keep,         keep}},
        {{m.mRun},                                  {on,           on,           keep,     keep,         keep}},
        {{m.mcCompile},                             {on,           on,           off,      keep,         keep}},
        {{m.mcRun, m.mcReset},                      {off,          off,          on,       keep,         keep}},
        {{m.mParameters},                           {off,          off,          on,       keep,         keep}},
        {{m.mcVariation, m.mcAlarm},                {offUnchecked, offUnchecked, on,       keep,         keep}},
        {{m.mcDelay, m.mcPacketSize},               {off,          off,          ifLinks,  keep,         keep}},
        {{m.mcCongestion},                          {offUnchecked, offUnchecked, ifLinks,  keep,         keep}},
        {{m.mcProfileParam, m.mcMemAccessParam},    {offUnchecked, offUnchecked, on,       keep,         keep}},
        {{m.mDebug},                                {off,          off,          on,       keep,         keep}},
        {{m.mcTraceVar, m.mcClearTrace, m.mcWriteVar, m.mcStep, m.mcStepProc, m.mcContinue},
                                                    {keep,         keep,         off,      on,           keep}},
        {{m.mView},                                 {off,          on,           off,      on,           keep}},
        {{m.mcTime, m.mcUtilization, m.mcStatus, m.mcStack},
                                                    {off,          off,          off,      on,           keep}},
        // A newly compiled program has no run yet, so the last program's watches and accesses go off.
        {{m.mcChanWatches},                         {keep,         keep,         off,      ifChannels,   keep}},
        {{m.mcMemAccess},                           {keep,         keep,         off,      ifAccesses,   keep}},
        {{m.mcMetrics},                             {keep,         on,           keep,     on,           keep}},
        {{m.mcTextInfo, m.mCharts},                 {off,          on,           off,      keep,         keep}},
        {{m.mcCProfile},                            {keep,         ifProfile,    keep,     keep,         keep}},
        {{m.mcCWorkpool, m.mcCChannelActivity, m.mcCChannel},
                                                    {keep,         ifChannels,   keep,     keep,         keep}},
        {{m.mcCTopology},                           {keep,         ifLinks,      keep,     keep,         keep}},
    };
    // clang-format on
}

// Maps a menu state to its column. Three states have one column each; editing leaves the switch
// and is decided by the last command.
Column ColumnOf(MenuState state, Command lastCommand) {
    switch (state) {
    case MenuState::msCompiled: return compiled;
    case MenuState::msRunReturned: return runReturned;
    case MenuState::msTextView: return textView;
    case MenuState::msEditing: break;
    }
    // After cmdTerminate the charts menu and the saving of charts are enabled; in plain editing
    // both are off.
    return lastCommand == Command::cmdTerminate ? editingAfterReset : editing;
}

} // namespace

// Applies one column of the table to the menu. Because of keep, the result also depends on the
// states passed through before: going from run returned to text view sets only the items for
// saving the output and printing the log, both to on, and everything else stays as the run left
// it. No item stands in two rows, so the order of the rows does not matter.
void MainMenu::SetMenuState(MenuState state) {
    runReturned_ = state == MenuState::msRunReturned;
    const Column column = ColumnOf(state, session_.command.CommandCode);
    for (const Row& row : CommandStates(*this, session_)) {
        const Setting setting = row.settings[column];
        for (QAction* item : row.items) {
            // Skipped for keep, since Switch knows only on and off and would disable the item.
            if (setting != keep)
                Switch(item, setting == on);
            // If the alarm option was checked for the last program, the return to editing both
            // disables and unchecks it. Qt emits toggled when the mark really changes, so slots
            // connected to that signal run here too.
            if (setting == offUnchecked)
                item->setChecked(false);
        }
    }
}

} // namespace vorlan
