// The Diagnostics menu, which offers the dumps. Only a build for developers creates it.
#pragma once

#include "environment/diagnostics/dump_window.h"
#include "environment/diagnostics/dumps.h"

#include <functional>

class QMainWindow;
class QMenu;
class QPlainTextEdit;

namespace vorlan {

class Dispatcher;
struct Session;
struct Views;

// Keeps references to its collaborators, which must outlive it. The menu handlers capture its
// address, so it must not be moved or destroyed while the menu is in use.
class Diagnostics {
public:
    Diagnostics(Session& session, Dispatcher& dispatcher, Views& views, QPlainTextEdit& editor,
                QMainWindow& mainWindow);

private:
    void AddTableItems();
    void AddMachineItems();
    void AddOtherItems();
    // The object name identifies the action within Qt; the caption is what the user sees.
    void AddItem(const char* objectName, const QString& caption, const std::function<void()>& handler);

    void DumpRoutinesClick();
    void DumpSeriesClick();
    void SelectClick();
    void DumpStackClick();

    /// Raises Error when there is no run.
    const Machine& RunningMachine() const;
    void WriteDump(std::string_view fileName, const DumpLines& lines) const;
    // Calls that name no pane use the general one, here and in Append.
    void Replace(const DumpLines& lines, TDumpFm::Pane pane = TDumpFm::Pane::general);
    void Append(const DumpLines& lines, TDumpFm::Pane pane = TDumpFm::Pane::general);
    void Tell(std::string_view text);

    Session& session_;
    Dispatcher& dispatcher_;
    Views& views_;
    QPlainTextEdit& editor_;
    QMainWindow& mainWindow_;
    // Owned by the main window's menu bar, which created it.
    QMenu* menu_;
};

} // namespace vorlan
