// The heap blocks that NEW has made and DISPOSE has not yet released.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vorlan {

struct PairNode {
    int32_t address = 0; // of the pointer variable that received the block
    int32_t block = 0;
    int32_t size = 0;
};

class PairList {
public:
    void Append(const PairNode& node);
    /// Nothing when no live block begins at that address.
    std::optional<PairNode> Remove(int32_t block);

    /// In the order of their making.
    std::vector<PairNode> Nodes() const;

private:
    struct Entry {
        PairNode node;
        int64_t serial;
    };

    std::unordered_map<int32_t, Entry> byBlock_;
    int64_t made_ = 0;
};

} // namespace vorlan
