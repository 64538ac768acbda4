// Every value that each processor has written into each channel, and the pages that show them.
//
// A channel keeps the row that it got at the processor's first write to it, and the k-th such write stands on
// the k-th page. So a write is only appended to a history, and a page is put together when it is looked at.
#pragma once

#include "simulator/host.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorlan {

/// Blocks of rows, one under the other: a row of processor numbers, then the entries of those processors.
struct WatchPage {
    int columnCount = 0;
    int rowCount = 0;
    std::vector<std::string> cells; // row by row

    const std::string& Cell(int row, int column) const { return cells[row * columnCount + column]; }
};

class ChannelWatches final : public ChannelWatch {
public:
    void ResetWatches(TopologyKind topology, int32_t topologyParam) override;
    void RecordChannelWrite(int32_t channel, int32_t processor, const std::string& channelName,
                            const std::string& valueText) override;
    /// Leaves no page until the next reset.
    void ClearPages();

    int PageCount() const { return pageCount_; }
    /// The page of the latest write.
    int ActivePage() const { return activePage_; }
    /// Grows with every change.
    uint64_t Revision() const { return revision_; }

    /// Pages count from 0. One that does not exist has no cells.
    WatchPage Page(int page) const;

private:
    /// The entries of one processor for one channel, back to back in one string.
    struct History {
        std::string text;
        std::vector<size_t> ends;

        /// Empty when there were not so many writes.
        std::string_view Entry(size_t write) const;
    };

    struct Writer {
        std::vector<History> rows;
        std::unordered_map<int32_t, size_t> rowOfChannel;
    };

    std::vector<std::vector<int32_t>> blocks_; // the processor of each column, in each block
    std::vector<Writer> writers_;              // by processor
    int rowsPerBlock_ = 1;
    int pageCount_ = 0;
    int activePage_ = 0;
    uint64_t revision_ = 0;
};

} // namespace vorlan
