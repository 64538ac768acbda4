// What the two chart targets share. An input holds the chart data files, in the order of ChartFile, with a
// line "%%" after each; a file that it does not reach is missing.
#pragma once

#include "platform/error.h"
#include "simulator/charts/chart_files.h"
#include "support/folders.h"
#include "target.h"

namespace vorlan::fuzz {

class DamagedCharts : public Target {
public:
    /// The beginnings of the files of real runs.
    Inputs Seeds() override;
    /// Exchanges a number in a file of text, or in a record.
    bool Mutate(std::string& input, Random& random) override;

protected:
    const ChartFiles& Unpack(std::string_view input);

private:
    test::ScratchFolder folder_;
    ChartFiles files_{folder_.Path()};
};

/// An error with a message for the user is a sound answer to a damaged file.
template <typename Load>
void AllowingErrors(Load load) {
    try {
        load();
    } catch (const Error&) {
        return;
    }
}

} // namespace vorlan::fuzz
