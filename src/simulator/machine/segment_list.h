// Where the frames of each process lie, so that the memory stack view can show them as one stack.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vorlan {

class SegmentNode {
public:
    struct Segment {
        int32_t start = -1;
        int32_t end = -1;
    };
    /// Deeper calls are not recorded.
    static constexpr int Capacity = 14;

    explicit SegmentNode(int32_t process) : process_(process) {}

    /// Each fills the first segment that lacks the value.
    void MarkStart(int32_t start);
    void MarkEnd(int32_t end);
    /// Frees the last segment that has a start.
    void DropLast();

    int32_t Process() const { return process_; }
    const std::array<Segment, Capacity>& Segments() const { return segments_; }

private:
    int32_t process_;
    std::array<Segment, Capacity> segments_;
    // One bit for each segment whose value is set.
    uint32_t starts_ = 0;
    uint32_t ends_ = 0;
};

class SegmentList {
public:
    /// Null when the process has made no call.
    SegmentNode* Find(int32_t process);
    SegmentNode& FindOrAdd(int32_t process);

    /// Oldest first, so the main process leads.
    const std::vector<SegmentNode>& Nodes() const { return nodes_; }

    /// An address in a frame at the display level, as if the process's frames followed the main program's.
    int32_t ResolveAddress(int32_t address, int32_t level, int32_t process) const;

private:
    int32_t IndexOf(int32_t process) const;

    std::vector<SegmentNode> nodes_;
    std::vector<int32_t> indexes_; // by process number, into nodes_; -1 for none
};

} // namespace vorlan
