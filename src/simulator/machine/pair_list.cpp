/*
 * Live heap blocks sit in a hash map keyed by block address; each Append stamps a rising serial,
 * by which Nodes sorts them, as the map itself has no useful order.
 */
#include "simulator/machine/pair_list.h"

#include <algorithm>

namespace vorlan {

void PairList::Append(const PairNode& node) {
    // Appending a block that is still listed replaces its node and moves it to the end of the
    // order.
    byBlock_[node.block] = {node, made_++};
}

std::optional<PairNode> PairList::Remove(int32_t block) {
    const auto removed = byBlock_.extract(block);
    if (removed.empty())
        return std::nullopt;
    return removed.mapped().node;
}

std::vector<PairNode> PairList::Nodes() const {
    std::vector<Entry> entries;
    entries.reserve(byBlock_.size());
    for (const auto& [block, entry] : byBlock_)
        entries.push_back(entry);
    std::ranges::sort(entries, {}, &Entry::serial);

    std::vector<PairNode> nodes(entries.size());
    std::ranges::transform(entries, nodes.begin(), &Entry::node);
    return nodes;
}

} // namespace vorlan
