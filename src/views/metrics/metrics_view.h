// The window with the performance metrics of a run and the speed of each processor that it used.
#pragma once

#include "widgets/tool_window.h"

#include <functional>
#include <string>
#include <vector>

class QGridLayout;
class QLayout;
class QLineEdit;

namespace vorlan {

class ChartFiles;
struct Metrics;
class StringGrid;
struct TimeMetrics;

class TMetricsFm : public ToolWindow {
public:
    TMetricsFm(const ChartFiles& files, QWidget* mainWindow);

    /// When it raises, the fields that were not yet filled keep their texts.
    void RefreshMetrics();

    /// Showing the window refreshes it; a failure then is shown in a box, not raised.
    void setVisible(bool visible) override;

private:
    struct Field {
        QLineEdit* edit;
        std::function<std::string(const Metrics&)> text;
    };

    QWidget* MakeValueBox();
    void AddTimeRow(QGridLayout& table, const QString& formula, std::string TimeMetrics::*value,
                    const char* plusName, const char* minusName);
    void AddRunRow(QGridLayout& table, const QString& formula, std::string Metrics::*value, const char* name,
                   int columnSpan = 1);
    QLayout* MakeButtons();

    const ChartFiles& files_;
    std::vector<Field> fields_;
    StringGrid* speedGrid_;
};

} // namespace vorlan
