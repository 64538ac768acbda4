// The window that shows which process created which, with the details of the one that is selected.
#pragma once

#include "widgets/tool_window.h"

class QLayout;
class QLineEdit;

namespace vorlan {

class ChartFiles;
struct ProcessInfo;
class ProcessTreeWidget;
class StringGrid;

class TProcTreeFm : public ToolWindow {
public:
    TProcTreeFm(const ChartFiles& files, QWidget* mainWindow);

    /// Reads the processes of the run and writes the tree file. When it raises, the window is as it was.
    void BuildTree();
    /// Removes the items, but leaves the level grid and the details.
    void ClearTree();

private:
    QLayout* MakeExpandRow();
    QWidget* MakeInfoBox();
    void FillLevelGrid();
    void ShowDetails(const ProcessInfo& process);
    void ExpandBtnClick();

    const ChartFiles& files_;
    ProcessTreeWidget* tree_;
    StringGrid* levelGrid_;
    QLineEdit* expandLevelEdit_ = nullptr;
    QLineEdit* numberEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* creationEdit_ = nullptr;
    QLineEdit* terminationEdit_ = nullptr;
    QLineEdit* granularityEdit_ = nullptr;
    QLineEdit* parentEdit_ = nullptr;
    QLineEdit* processorEdit_ = nullptr;
    QLineEdit* totalEdit_ = nullptr;
};

} // namespace vorlan
