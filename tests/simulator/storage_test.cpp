/*
 * Checks the allocator of the machine's stack words and the segments that note where a process's
 * frames lie. The allocator is tried on small traced cases, then in a long random run against a
 * plain array with one mark for each word.
 */
#include "compiler/program_tables.h"
#include "simulator/machine/free_storage.h"
#include "simulator/machine/segment_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vorlan {
namespace {

TEST(FreeStorage, TakesTheLowestBlockThatFitsAndMergesNeighbours) {
    FreeBlockList blocks(100);
    for (const int32_t start : {100, 110, 120, 130, 140})
        EXPECT_EQ(blocks.AllocStorage(10), start);
    ASSERT_TRUE(blocks.FreeStorage(100, 10));
    ASSERT_TRUE(blocks.FreeStorage(120, 10));
    // The holes at 100 and 120 have 10 words each, so 11 words come from the tail. Freeing 110
    // then joins the holes into 100 to 129.
    EXPECT_EQ(blocks.AllocStorage(11), 150);
    ASSERT_TRUE(blocks.FreeStorage(110, 10));
    EXPECT_EQ(blocks.AllocStorage(30), 100);
    // Words 161 to StackSize - 1 are left, so a request for one word more is refused and takes
    // nothing.
    EXPECT_EQ(blocks.AllocStorage(StackSize - 160), std::nullopt);
    EXPECT_EQ(blocks.AllocStorage(StackSize - 161), 161);
    EXPECT_EQ(blocks.AllocStorage(1), std::nullopt);
}

TEST(FreeStorage, RefusesWordsThatAreNotInUse) {
    FreeBlockList blocks(100);
    ASSERT_TRUE(blocks.FreeStorage(40, 10));
    // One free word in the range is enough for a refusal: {35, 6} ends on word 40 and {95, 6} on
    // word 100, which are both free.
    for (const auto& [start, n] :
         {std::pair{40, 10}, {35, 6}, {49, 2}, {30, 30}, {95, 6}, {-1, 5}, {10, 0}, {StackSize, 1}})
        EXPECT_FALSE(blocks.FreeStorage(start, n)) << start << ", " << n;
}

TEST(FreeStorage, AgreesWithASearchOfEveryWord) {
    constexpr int32_t FirstFree = 38;
    FreeBlockList blocks(FirstFree);
    std::vector<char> used(60'000, 0);
    std::fill_n(used.begin(), FirstFree, 1);
    std::vector<std::pair<int32_t, int32_t>> live;
    std::mt19937 random(1);
    for (int step = 0; step < 4000; ++step) {
        // Allocations prevail until step 2500 and releases after it, so the list is tested both
        // growing and merging.
        if (live.empty() || random() % 100 < (step < 2500 ? 60U : 30U)) {
            const auto n = static_cast<int32_t>(1 + random() % 40);
            const auto fit = std::search_n(used.begin(), used.end(), n, 0);
            ASSERT_EQ(blocks.AllocStorage(n), fit - used.begin()) << step;
            std::fill_n(fit, n, 1);
            live.emplace_back(fit - used.begin(), n);
        } else {
            std::swap(live[random() % live.size()], live.back());
            const auto [start, n] = live.back();
            ASSERT_TRUE(blocks.FreeStorage(start, n)) << step;
            std::fill_n(used.begin() + start, n, 0);
            live.pop_back();
        }
    }
}

TEST(Segments, CallsBeyondTheCapacityAreNotRecordedButTheirReturnsCount) {
    SegmentNode node(0);
    for (int32_t depth = 1; depth <= 15; ++depth) {
        node.MarkStart(depth * 100);
        node.MarkEnd(depth * 100 + 5);
    }
    EXPECT_EQ(node.Segments()[13].start, 1400);
    EXPECT_EQ(node.Segments()[13].end, 1405);
    // This return belongs to the unrecorded fifteenth call, so depth 14, at index 13, runs again
    // and its end is open.
    node.DropLast();
    EXPECT_EQ(node.Segments()[13].end, -1);
    EXPECT_EQ(node.Segments()[12].start, 1300);
}

TEST(Segments, AnAddressIsShownAsIfTheFramesFollowedTheMainOne) {
    SegmentList list;
    list.FindOrAdd(0).MarkStart(20);
    SegmentNode& child = list.FindOrAdd(3);
    child.MarkStart(507);
    child.MarkEnd(511);
    child.MarkStart(907);
    child.MarkEnd(909);
    EXPECT_EQ(list.ResolveAddress(12, 1, 3), 12);
    EXPECT_EQ(list.ResolveAddress(509, 2, 3), 2 + 20);
    // Word 908 - 907 = 1 of the second frame comes after the 20 of the main frame and the 511 -
    // 507 = 4 of the first.
    EXPECT_EQ(list.ResolveAddress(908, 3, 3), 1 + 20 + 4);
    EXPECT_EQ(list.ResolveAddress(510, 3, 3), 3 + 20); // a VAR parameter that names the outer frame
    EXPECT_EQ(list.ResolveAddress(12, 3, 3), 12);
}

} // namespace
} // namespace vorlan
