// The two texts that receive the diagnostic dumps. Only the Diagnostics menu ever shows their window.
#pragma once

#include "widgets/tool_window.h"

#include <string>
#include <vector>

class QPlainTextEdit;

namespace vorlan {

class TDumpFm : public ToolWindow {
public:
    enum class Pane : bool { general, processors };

    explicit TDumpFm(QWidget* mainWindow);

    void Replace(Pane pane, const std::vector<std::string>& lines);
    void Append(Pane pane, const std::vector<std::string>& lines);

private:
    QPlainTextEdit& TextOf(Pane pane) const {
        return pane == Pane::general ? *generalText_ : *processorText_;
    }

    QPlainTextEdit* generalText_;
    QPlainTextEdit* processorText_;
};

} // namespace vorlan
