// The window that shows the memory of one live process while a run is stopped.
#pragma once

#include "widgets/tool_window.h"

#include <cstdint>

class QComboBox;

namespace vorlan {

struct Machine;
struct Session;
class StringGrid;

class TMemStackFm : public ToolWindow {
public:
    TMemStackFm(const Session& session, QWidget* mainWindow);

    /// Lists the live processes and shows the first. When the program has ended, closes with a warning.
    void RefreshStack();

private:
    /// Null when no run is in progress.
    const Machine* LiveMachine() const;
    void ShowChosenProcess();
    void ShowProcessStack(int32_t id);

    const Session& session_;
    QComboBox* processList_;
    StringGrid* grid_;
};

} // namespace vorlan
