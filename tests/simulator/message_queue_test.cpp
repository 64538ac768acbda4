/*
 * Checks where a message queue places a message and which arrival time it gives it, first on a
 * small case worked by hand and then on random traffic. The second test keeps a plain vector
 * beside the queue and compares the two after every step.
 */
#include "simulator/machine/channel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <vector>

namespace vorlan {
namespace {

std::vector<double> Arrivals(const MessageQueue& queue) {
    std::vector<double> arrivals;
    for (const MessageItem& item : queue.Items())
        arrivals.push_back(item.arrival);
    return arrivals;
}

TEST(MessageQueue, AMessageOvertakesOnlyWhereThereIsRoom) {
    MessageQueue queue;
    // With a channel time of 3, the first 12 goes between 10 and 20 and becomes 13, and the second
    // becomes 16. From 16 to 20 is only 4, not more than 3 + 1, so the third goes last, at 23. The
    // 9 needs no gap at the front.
    for (const double arrival : {10, 20, 12, 12, 12, 9})
        queue.Insert({.arrival = arrival}, 3);
    EXPECT_THAT(Arrivals(queue), testing::ElementsAre(9, 10, 13, 16, 20, 23));
}

// The gap must exceed channelTime + 1, so that the new time, even when pushed back, stays below
// the next one and the queue stays sorted.
void InsertByWalking(std::vector<double>& queue, double arrival, int32_t channelTime) {
    size_t place = 0;
    while (place < queue.size() &&
           !(queue[place] > arrival &&
             (place == 0 || std::trunc(queue[place] - queue[place - 1]) > channelTime + 1)))
        ++place;
    queue.insert(queue.begin() + static_cast<ptrdiff_t>(place),
                 place == 0 ? arrival : std::max(arrival, queue[place - 1] + channelTime));
}

TEST(MessageQueue, TheShortCutsAgreeWithAWalkFromTheFront) {
    std::mt19937 random(2);
    for (int round = 0; round < 200; ++round) {
        MessageQueue queue;
        std::vector<double> walked;
        int32_t channelTime = 3;
        double now = 0;
        for (int step = 0; step < 150; ++step) {
            now += static_cast<double>(random() % (2 + round % 30)) / 2;
            if (random() % 40 == 0)
                channelTime = static_cast<int32_t>(random() % 8);
            if (!walked.empty() && random() % 3 == 0) {
                queue.TakeFirst();
                walked.erase(walked.begin());
            } else {
                const double arrival = now + static_cast<double>(random() % 8 * 10);
                queue.Insert({.arrival = arrival}, channelTime);
                InsertByWalking(walked, arrival, channelTime);
            }
            ASSERT_EQ(Arrivals(queue), walked) << round << ", " << step;
        }
    }
}

} // namespace
} // namespace vorlan
