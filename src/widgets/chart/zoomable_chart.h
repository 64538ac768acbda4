// A chart with zoom buttons above it, and two scroll bars that are kept in step with its axis windows.
#pragma once

#include "widgets/chart/chart_data.h"

#include <QWidget>

#include <cstdint>

class QScrollBar;

namespace vorlan {

class ChartControl;
class ChartToolBar;

/// What becomes of a scroll bar while its axis shows all the data.
enum class IdleScrollBar : uint8_t { Hidden, Disabled };

class ZoomableChart : public QWidget {
public:
    ZoomableChart(const char* chartName, int zoomSteps, IdleScrollBar idle, QWidget* parent = nullptr);

    ChartControl& Chart() const { return *chart_; }
    /// Holds the zoom buttons; the window adds its own controls after them.
    ChartToolBar& ToolBar() const { return *toolBar_; }

    /// Replaces what the chart shows, and undoes the zoom.
    void Load(ChartContent content);

private:
    void AddZoomButtons();
    void SetUpScrollBar(Axis axis, const char* objectName);
    void LayOut();

    QScrollBar& ScrollBar(Axis axis) const { return axis == Axis::Bottom ? *bottomBar_ : *leftBar_; }
    void SyncScrollBars();
    void SyncScrollBar(Axis axis);
    void ScrollTo(Axis axis, int position);

    IdleScrollBar idle_;
    ChartToolBar* toolBar_;
    ChartControl* chart_;
    QScrollBar* bottomBar_;
    QScrollBar* leftBar_;
};

} // namespace vorlan
