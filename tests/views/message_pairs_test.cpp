/*
 * Tests that writes and reads are joined channel by channel, and that the pairs come in the order
 * of the writes.
 */
#include "views/message_pairs.h"

#include <gmock/gmock.h>

namespace vorlan {
namespace {

// Channel 1 writes at 10 and 14 and reads at 22 and 23, which pairs 10 with 22 and 14 with 23. The
// spare writes of channels 2 and 3 and the lone read of channel 4 give no pair.
TEST(MessagePairs, TheKthWriteOfAChannelGoesWithItsKthRead) {
    const std::vector<ChannelWriteRecord> writes = {{1, 0, 0, 10, "a"},
                                                    {2, 0, 0, 11, "b"},
                                                    {3, 0, 0, 12, "never read"},
                                                    {2, 0, 0, 13, "one too many"},
                                                    {1, 0, 0, 14, "c"}};
    const std::vector<ChannelReadRecord> reads = {{2, 1, 1, 20}, {4, 2, 2, 21}, {1, 3, 3, 22}, {1, 4, 4, 23}};
    EXPECT_THAT(PairMessages(writes, reads),
                testing::ElementsAre(MessagePair{writes[0], reads[2]}, MessagePair{writes[1], reads[0]},
                                     MessagePair{writes[4], reads[3]}));
}

} // namespace
} // namespace vorlan
