/*
 * Stores the text of each channel write by processor and channel, and assembles a page of the
 * watch grid on request. ResetWatches must come first: it arranges the processors in blocks and
 * makes room for their histories. RecordChannelWrite then appends to one history and updates the
 * page and row counts, from which Page later works out its grid. The revision lets a viewer tell
 * whether anything has changed since it last looked.
 */
#include "views/channel_watch/channel_watch_model.h"

#include "compiler/gray_code.h"

#include <algorithm>
#include <numeric>

namespace vorlan {
namespace {

using Blocks = std::vector<std::vector<int32_t>>;

/// One block for each y, with the planes of a 3-D machine side by side in it.
Blocks MeshBlocks(int32_t n, int32_t planes) {
    // For n = 2 and two planes the blocks are 0 1 4 5 and 2 3 6 7: each holds row y of the first
    // plane, then the same row of the second.
    Blocks blocks(n);
    for (int32_t y = 0; y < n; ++y)
        for (int32_t z = 0; z < planes; ++z)
            for (int32_t x = 0; x < n; ++x)
                blocks[y].push_back((z * n + y) * n + x);
    return blocks;
}

Blocks ProcessorBlocks(TopologyKind topology, int32_t n) {
    std::vector<int32_t> row(ProcessorCount(topology, n));
    switch (topology) {
    case TopologyKind::MESH2:
    case TopologyKind::TORUS: return MeshBlocks(n, 1);
    case TopologyKind::MESH3:
    case TopologyKind::TORUS3: return MeshBlocks(n, n);
    case TopologyKind::HYPERCUBE: {
        const GrayCodeTable codes = GrayCodeSequence(n);
        // Puts the processors in Gray code order, so that neighbours in the row differ in one bit
        // and are linked in the hypercube. The copy skips the table's first entry.
        std::copy_n(codes.begin() + 1, row.size(), row.begin());
        return {row};
    }
    default: std::iota(row.begin(), row.end(), 0); return {row};
    }
}

} // namespace

std::string_view ChannelWatches::History::Entry(size_t write) const {
    if (write >= ends.size())
        return {};
    // Each end is also the start of the next entry. After "c: 5" and "c: 12" the ends are 4 and 9,
    // so entry 1 starts at 4 and is 5 long. The view points into the text and is valid only until
    // the next write to this history.
    const size_t start = write == 0 ? 0 : ends[write - 1];
    return std::string_view(text).substr(start, ends[write] - start);
}

void ChannelWatches::ResetWatches(TopologyKind topology, int32_t topologyParam) {
    ClearPages();
    blocks_ = ProcessorBlocks(topology, topologyParam);
    writers_.resize(ProcessorCount(topology, topologyParam));
    // One page exists before any write, so the processor numbers show at once.
    pageCount_ = 1;
}

void ChannelWatches::RecordChannelWrite(int32_t channel, int32_t processor, const std::string& channelName,
                                        const std::string& valueText) {
    // Also drops every write that comes after ClearPages and before the next reset, as there are
    // no writers then.
    if (processor < 0 || processor >= std::ssize(writers_))
        return;
    Writer& writer = writers_[processor];
    // A known channel keeps its row, a new one gets the next: writes to channels 7, 3 and 7 go to
    // rows 0, 1 and 0.
    const auto [place, isNew] = writer.rowOfChannel.try_emplace(channel, writer.rows.size());
    if (isNew)
        writer.rows.emplace_back();

    History& history = writer.rows[place->second];
    history.text.append(channelName).append(": ").append(valueText);
    history.ends.push_back(history.text.size());

    // All blocks share the height of the busiest processor, which keeps the page a plain grid.
    rowsPerBlock_ = std::max(rowsPerBlock_, static_cast<int>(writer.rows.size()));
    activePage_ = static_cast<int>(history.ends.size()) - 1;
    pageCount_ = std::max(pageCount_, activePage_ + 1);
    ++revision_;
}

void ChannelWatches::ClearPages() {
    blocks_.clear();
    writers_.clear();
    rowsPerBlock_ = 1;
    pageCount_ = 0;
    activePage_ = 0;
    ++revision_;
}

WatchPage ChannelWatches::Page(int page) const {
    if (page < 0 || page >= pageCount_)
        return {};
    // A 2 by 2 mesh with three rows of entries per block has 2 * (1 + 3) = 8 rows of 2 columns,
    // thus 16 cells. Cell relies on exactly this many being pushed below, row by row.
    WatchPage shown{.columnCount = static_cast<int>(blocks_.front().size()),
                    .rowCount = static_cast<int>(blocks_.size()) * (1 + rowsPerBlock_)};
    shown.cells.reserve(shown.rowCount * shown.columnCount);
    for (const std::vector<int32_t>& block : blocks_) {
        for (const int32_t processor : block)
            shown.cells.push_back(" " + std::to_string(processor));
        for (int row = 0; row < rowsPerBlock_; ++row)
            for (const int32_t processor : block) {
                const std::vector<History>& rows = writers_[processor].rows;
                shown.cells.emplace_back(row < std::ssize(rows) ? rows[row].Entry(page) : "");
            }
    }
    return shown;
}

} // namespace vorlan
