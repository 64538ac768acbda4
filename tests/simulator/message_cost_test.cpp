/*
 * Checks the route between two processors, and the time that a message takes along it, with free
 * links and with links that messages must share. Network holds the tables, parameters and machine
 * that MessageTime needs, and the tests change its parameters between sends. Under congestion the
 * machine remembers earlier messages, so there the order of the sends is part of each expected
 * value.
 */
#include "platform/arithmetic.h"
#include "simulator/engine/message_cost.h"
#include "simulator/engine/routing.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace vorlan {
namespace {

using enum TopologyKind;

// The machine is declared last because its initializer uses the two members above it.
struct Network {
    Network(TopologyKind topology, int32_t n) {
        tables.Topology = topology;
        tables.TopologyParam = n;
        tables.HighestProcessor = ProcessorCount(topology, n) - 1;
    }

    int32_t Send(int32_t source, int32_t destination, int32_t values = 1) {
        return MessageTime(tables, parameters, machine, source, destination, values);
    }

    ProgramTables tables;
    SimulationParameters parameters;
    Machine machine{tables, parameters};
};

TEST(Routing, EachTopologyHasItsFixedRoutes) {
    struct Case {
        TopologyKind topology;
        int32_t n, source, destination;
        std::vector<int32_t> route;
    };
    // A route leaves out the source. On a hypercube the lowest differing bit changes first: 5 to 3
    // is 101, 111, 011. A ring breaks a tie downwards, as 4 to 0 shows, and a torus wraps where
    // that is shorter: with n = 5, column 0 reaches column 3 through 4.
    const Case cases[] = {
        {FULLCONNECT, 8, 2, 7, {7}},
        {FULLCONNECT, 8, 2, 2, {2}},
        {BUS, 8, 2, 7, {0}},
        {STAR, 4, 5, 6, {1}},
        {STAR, 4, 5, 14, {1, 3}},
        {HYPERCUBE, 3, 5, 3, {7, 3}},
        {LINE, 8, 6, 3, {5, 4, 3}},
        {LINE, 8, 6, 6, {}},
        {RING, 8, 1, 7, {0, 7}},
        {RING, 8, 6, 1, {7, 0, 1}},
        {RING, 8, 4, 0, {3, 2, 1, 0}},
        {MESH2, 3, 2, 6, {1, 0, 3, 6}},
        {MESH3, 2, 0, 7, {1, 3, 7}},
        {TORUS, 4, 0, 15, {3, 15}},
        {TORUS, 5, 0, 13, {4, 3, 8, 13}},
        {TORUS3, 3, 26, 0, {24, 18, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<char>(c.topology) << ": " << c.source << " to " << c.destination);
        EXPECT_EQ(Route(c.topology, c.n, c.source, c.destination), c.route);
        EXPECT_EQ(Hops(c.topology, c.n, c.source, c.destination), std::ssize(c.route));
    }
}

TEST(MessageCost, FreeLinksCostHopsPacketsAndInitialization) {
    Network line(LINE, 8);
    // Each hop costs LinkDelay, 10 here, and each packet after the first costs half of that. Seven
    // values make three packets, so three hops cost 30 + 2 * 5 = 40.
    EXPECT_EQ(line.Send(0, 1), 10);
    EXPECT_EQ(line.Send(0, 1, 4), 15);
    EXPECT_EQ(line.Send(0, 3, 7), 40);
    EXPECT_EQ(line.Send(2, 2, 4), 5);
    line.parameters.MsgInitTime = 4;
    EXPECT_EQ(line.Send(0, 2), 28);
    // The assignment also puts MsgInitTime back to its default.
    line.parameters = {.LinkDelay = 5};
    EXPECT_EQ(line.Send(2, 2, 4), 2); // 2.5 and 7.5 go to the even neighbour
    EXPECT_EQ(line.Send(0, 1, 4), 8);
    line.parameters = {.LinkDelay = MaxInt, .MsgInitTime = MaxInt};
    EXPECT_EQ(line.Send(0, 7), MaxInt);

    Network shared(SHARED, 8);
    shared.parameters = {.MsgInitTime = 4, .Congestion = true};
    EXPECT_EQ(shared.Send(0, 7, 100), 4);
    EXPECT_EQ(shared.machine.ProgramStatus, Status::stRunning);
    // The processors are 0 to 7, so 8 is the first invalid one.
    shared.Send(0, 8);
    EXPECT_EQ(shared.machine.ProgramStatus, Status::stInvalidProcessor);
}

TEST(MessageCost, CongestionQueuesMessagesThatShareALink) {
    Network line(LINE, 8);
    line.parameters.Congestion = true;
    EXPECT_EQ(line.Send(0, 1), 10);
    // The same link is busy, so this message waits one slot of 5; the next one uses another link
    // and pays only for its second packet.
    EXPECT_EQ(line.Send(0, 1), 15);
    EXPECT_EQ(line.Send(2, 3, 4), 15);
    line.parameters.MsgInitTime = 10; // two more packets, and the time itself
    EXPECT_EQ(line.Send(4, 5), 20 + 10);
    line.parameters.LinkDelay = 0;
    EXPECT_EQ(line.Send(0, 7), 10);
    line.parameters = {.LinkDelay = 1, .MsgInitTime = MaxInt, .Congestion = true};
    EXPECT_EQ(line.Send(0, 7), MaxInt);

    Network bus(BUS, 8);
    bus.parameters.Congestion = true;
    // Every bus message takes the one link 0, so even separate pairs of processors queue.
    EXPECT_EQ(bus.Send(1, 2), 10);
    EXPECT_EQ(bus.Send(3, 4), 15);
}

TEST(MessageCost, CongestionAgreesWithReservingPacketByPacket) {
    Network torus(TORUS, 4);
    torus.parameters.Congestion = true;
    // The slots already used, by the processor that a packet enters. A slot is 5 units, half of
    // LinkDelay.
    std::map<int32_t, std::set<int32_t>> taken;
    std::mt19937 random(3);
    for (int32_t message = 0; message < 2000; ++message) {
        torus.machine.Clock = message / 2 * 10;
        const auto start = static_cast<int32_t>(message / 2 * 2 + random() % 30);
        torus.machine.CurrentProcess->time = start * 5;
        const auto source = static_cast<int32_t>(random() % 16);
        const auto destination = static_cast<int32_t>(random() % 16);
        const auto packets = static_cast<int32_t>(1 + random() % 9);

        int32_t slot = start;
        for (int32_t packet = 0; packet < packets; ++packet) {
            slot = start;
            for (const int32_t processor : Route(TORUS, 4, source, destination)) {
                // A hop takes two slots, then the packet moves on to the first free one. Two
                // packets over one free link land in start + 2 and start + 3, which costs 15.
                for (slot += 2; !taken[processor].insert(slot).second;)
                    ++slot;
            }
        }
        ASSERT_EQ(torus.Send(source, destination, packets * 3), (slot - start) * 5) << message;
    }
}

} // namespace
} // namespace vorlan
