// The dialog that saves the charts of the last run into a folder, or loads saved ones.
#pragma once

#include "views/saved_charts/chart_table.h"
#include "widgets/tool_window.h"

#include <filesystem>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace vorlan {

class FolderTree;

/// Which of the charts that not every run has can be chosen.
struct OptionalCharts {
    bool profile = true;
    bool channels = true;
    bool topology = true;
    bool memoryAccess = true;

    bool Offers(ChartKind kind) const;
};

class TChartSvLdFm : public ToolWindow {
    Q_OBJECT

public:
    enum class Mode : bool { save, load };
    /// Opens the chart, whose files are now read from a saved folder. It raises Error when it cannot.
    using ChartOpener = std::function<void(ChartKind)>;

    TChartSvLdFm(ChartFiles& files, std::filesystem::path startDir, QWidget* mainWindow, ChartOpener open);

    /// Starts afresh, at the start folder and with no chart ticked.
    void Prepare(Mode mode, const OptionalCharts& optional = {});

private:
    QLayout* FolderColumn();
    QLayout* ChartColumn();
    QLayout* BottomRow();
    QPushButton* MakeButton(const char* objectName, const QString& caption, void (TChartSvLdFm::*handler)());
    QCheckBox& BoxOf(ChartKind kind) const { return *boxes_[static_cast<size_t>(kind)]; }

    void NewFolderClick();
    void SelectAllClick();
    void ClearAllClick();
    void SaveOrLoadClick();
    void CloseClick();
    void SaveCharts();
    void LoadSavedCharts();

    ChartFiles& files_;
    std::filesystem::path startDir_;
    ChartOpener open_;
    Mode mode_ = Mode::save;
    FolderTree* folders_ = nullptr;
    QGroupBox* chartGroup_ = nullptr;
    std::array<QCheckBox*, ChartKindCount> boxes_{};
    QPushButton* saveOrLoadButton_ = nullptr;
};

} // namespace vorlan
