/*
 * Converts utilization figures into chart content, without touching any widget. Both functions
 * build the category labels and the bar values side by side, so that equal indexes belong to the
 * same processor.
 */
#include "views/utilization/utilization_model.h"

#include "widgets/colours.h"

#include <cmath>
#include <numeric>

namespace vorlan {
namespace {

constexpr const char* PercentSign = "%";

/// Written as the marks are, to whole percents with halves away from zero, as fixed formats round.
LevelLine AverageLine(const std::vector<double>& percents) {
    // The list must not be empty, or this divides by zero; the caller checks that. The line stands
    // at the exact average and only its text is rounded: 20 and 45 draw it at 32.5 and label it
    // "Average= 33%".
    const double average = std::accumulate(percents.begin(), percents.end(), 0.0) / percents.size();
    return {average, "Average= " + QString::number(std::lround(average)) + PercentSign};
}

} // namespace

ChartContent PercentUtilizationContent(const std::vector<UtilizationBars>& processors) {
    std::vector<QString> categories;
    BarSeries sinceStart{Red};
    BarSeries sinceLastBreak{Blue};
    for (const UtilizationBars& bars : processors) {
        categories.push_back(QString::number(bars.processor));
        sinceStart.values.push_back(bars.sinceStart);
        sinceLastBreak.values.push_back(bars.sinceLastBreak);
    }
    return {.bars = {categories, {sinceStart, sinceLastBreak}, PercentSign},
            .legend = {{"Since Start", sinceStart.colour}, {"Since Last Break", sinceLastBreak.colour}}};
}

ChartContent OverallUtilizationContent(const std::vector<UtilizationRecord>& records, int32_t firstProcessor,
                                       int32_t lastProcessor) {
    std::vector<QString> categories;
    BarSeries overall{Aqua};
    for (const UtilizationRecord& record : records) {
        // Both ends of the range are included, and bars keep the order of the records. If first is
        // greater than last, nothing matches, and the chart has neither bars nor an average line.
        if (record.processor >= firstProcessor && record.processor <= lastProcessor) {
            categories.push_back(QString::number(record.processor));
            overall.values.push_back(record.percent);
        }
    }
    ChartContent content{.bars = {categories, {overall}, PercentSign}};
    if (!overall.values.empty())
        content.levelLine = AverageLine(overall.values);
    return content;
}

} // namespace vorlan
