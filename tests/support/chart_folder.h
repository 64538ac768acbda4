// Chart data files that a test fills with records of its own.
#pragma once

#include "simulator/charts/chart_records.h"
#include "support/folders.h"

#include <vector>

namespace vorlan::test {

struct ChartFolder {
    /// Makes the records the content of the file.
    template <typename Record>
    void Store(ChartFile which, const std::vector<Record>& records) const {
        OutputFile file;
        file.Create(files.TempPath(which));
        for (const Record& record : records)
            WriteRecord(file, record);
        file.Close();
    }

    ScratchFolder folder;
    ChartFiles files{folder.Path()};
};

} // namespace vorlan::test
