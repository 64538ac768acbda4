// The window that lists the breakpoints, the traced variables, the alarm and the message parameters.
#pragma once

#include "simulator/host.h"
#include "widgets/tool_window.h"

namespace vorlan {

class StringGrid;

class TBreakFm : public ToolWindow {
public:
    explicit TBreakFm(QWidget* mainWindow);

    /// Replaces the list, which always ends with an empty row.
    void SetRows(const std::vector<BreakListRow>& rows);

private:
    StringGrid* grid_;
};

} // namespace vorlan
