// Where the frames of each process lie, so that the memory stack view can show them as one stack.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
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
    void MarkStart(int32_t start) { Mark(&Segment::start, starts_, start); }
    void MarkEnd(int32_t end) { Mark(&Segment::end, ends_, end); }

    /// Frees the last segment that has a start.
    void DropLast() {
        if (starts_ == 0)
            return;
        const uint32_t last = std::bit_floor(starts_);
        segments_[std::countr_zero(last)] = {};
        starts_ &= ~last;
        ends_ &= ~last;
    }

    int32_t Process() const { return process_; }
    const std::array<Segment, Capacity>& Segments() const { return segments_; }

private:
    void Mark(int32_t Segment::*bound, uint32_t& marked, int32_t value) {
        if (const int first = std::countr_one(marked); first < Capacity) {
            segments_[first].*bound = value;
            marked |= 1U << first;
        }
    }

    int32_t process_;
    std::array<Segment, Capacity> segments_;
    // One bit for each segment whose value is set.
    uint32_t starts_ = 0;
    uint32_t ends_ = 0;
};

class SegmentList {
public:
    /// Null when the process has made no call.
    SegmentNode* Find(int32_t process) { return IndexOf(process) < 0 ? nullptr : &nodes_[IndexOf(process)]; }
    SegmentNode& FindOrAdd(int32_t process) {
        return IndexOf(process) < 0 ? Add(process) : nodes_[IndexOf(process)];
    }

    /// Oldest first, so the main process leads.
    const std::vector<SegmentNode>& Nodes() const { return nodes_; }

    /// An address in a frame at the display level, as if the process's frames followed the main program's.
    int32_t ResolveAddress(int32_t address, int32_t level, int32_t process) const;

private:
    int32_t IndexOf(int32_t process) const {
        return static_cast<size_t>(process) < indexes_.size() ? indexes_[process] : -1;
    }
    SegmentNode& Add(int32_t process);

    std::vector<SegmentNode> nodes_;
    std::vector<int32_t> indexes_; // by process number, into nodes_; -1 for none
};

} // namespace vorlan
