// The window that draws the multicomputer of a run, and shows who sent messages to a clicked processor.
#pragma once

#include "simulator/charts/chart_records.h"
#include "views/topology/channel_matrix.h"
#include "views/topology/node_assignment.h"
#include "views/topology/topology_layout.h"
#include "widgets/tool_window.h"

#include <optional>

class QPlainTextEdit;
class QRadioButton;

namespace vorlan {

class DrawingBox;

/// It reads the chart files only when it is loaded, so what it shows always comes from one run.
class TTopologyFm : public ToolWindow {
    Q_OBJECT

public:
    TTopologyFm(const ChartFiles& files, QWidget* mainWindow);

    /// Empties the window and selects the processor view.
    void ResetView();
    /// False when a processor got more than one created process; its node then names the first.
    bool LoadAssignment();
    void LoadChannelMatrix();
    /// Reads the run summary, describes and draws its topology, and sizes the window to the drawing, up to
    /// the room on the screen.
    void DescribeTopology();

    const TopologyLayout& Layout() const { return layout_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeToolBar();
    void ShowTopology();
    void FitToDrawing();
    void RevealFirstNode();
    void HighlightNodeAt(QPoint point);
    void SetHighlighting(Drawing highlighting);

    const ChartFiles& files_;
    std::optional<GeneralData> summary_;
    NodeAssignment assignment_;
    ChannelMatrix channels_;
    Topology topology_;
    TopologyLayout layout_;
    Drawing highlighting_;

    QRadioButton* processorView_ = nullptr;
    QPlainTextEdit* DescriptionMemo = nullptr;
    DrawingBox* ScrollBox = nullptr;
};

} // namespace vorlan
