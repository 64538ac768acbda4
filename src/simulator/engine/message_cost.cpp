/*
 * Works out how many time units a message needs. MessageTime sorts out the cases without a
 * journey, turns the values into packets and then takes one of two ways: a closed formula for free
 * links, or, with congestion on, a booking of slots on each link of the route. The bookings stay
 * in the machine's processor table, so a congested message is affected by earlier ones, and asking
 * for its time changes the state. Booking counts in slots of half a link delay, converted from and
 * back to time units at its edges.
 */
#include "simulator/engine/message_cost.h"

#include "platform/arithmetic.h"
#include "simulator/engine/routing.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr int64_t SlotsPerHop = 2;

// With 3 hops, 5 packets, a link delay of 10 and an initialization of 4, the transit is (3 + 2) *
// 10 = 50, and 3 * 4 is added, giving 62.
int32_t FreeLinksTime(const SimulationParameters& parameters, int32_t hops, int64_t packets) {
    // The packets follow each other at half a link delay.
    const double transit = (hops + static_cast<double>(packets - 1) / 2) * parameters.LinkDelay;
    return Saturate(Round(transit) + int64_t{hops} * parameters.MsgInitTime);
}

/// Takes the packets along the route, all from the start slot. Gives the slot in which the last one arrives.
int64_t ReserveLinks(Machine& machine, const std::vector<int32_t>& route, int64_t packets, int64_t start,
                     int64_t horizon) {
    std::vector<int64_t> slots(route.size());
    int64_t arrival = start;
    while (packets > 0) {
        // Until one of them meets another reservation, the packets behind this one take the very next slots.
        int64_t followers = packets - 1;
        // Each round sends its leading packet from the same start; the slots booked in earlier
        // rounds are what holds it back.
        arrival = start;
        for (size_t hop = 0; hop < route.size(); ++hop) {
            LinkSlots& links = machine.ProcessorTable[route[hop]].linkres;
            arrival = slots[hop] = links.Reserve(arrival + SlotsPerHop, horizon);
            followers = std::min(followers, links.FreeAfter(arrival));
        }
        // The followers can be booked only now, because their number is the smallest gap along the
        // whole route. If 10 packets meet gaps of 6 and 3, this round carries 1 + 3 and leaves 6.
        for (size_t hop = 0; hop < route.size() && followers > 0; ++hop)
            machine.ProcessorTable[route[hop]].linkres.Extend(slots[hop], followers);
        arrival += followers;
        packets -= 1 + followers;
    }
    return arrival;
}

// Converting a double beyond the range of int64_t is undefined, hence the clamp; 2 to the power 60
// also leaves room for adding slots.
int64_t TruncToSlot(double slots) {
    constexpr double FurthestSlot = 0x1p60;
    return static_cast<int64_t>(std::clamp(slots, -FurthestSlot, FurthestSlot));
}

int32_t CongestedTime(const SimulationParameters& parameters, Machine& machine,
                      const std::vector<int32_t>& route, int64_t packets) {
    // A zero delay would be divided by below, and an empty route has no links to book.
    if (parameters.LinkDelay == 0 || route.empty())
        return parameters.MsgInitTime;

    // The initialization at each hop occupies the links like extra packets.
    const auto hops = static_cast<double>(route.size());
    // With 3 hops, an initialization of 4 and a delay of 10, this is 2.4, rounded to 2 extra
    // packets.
    packets += Round(SlotsPerHop * hops * parameters.MsgInitTime / parameters.LinkDelay);

    const double slotTime = static_cast<double>(parameters.LinkDelay) / SlotsPerHop;
    const int64_t horizon = TruncToSlot((machine.Clock - 2 * ClockTick) / slotTime);
    const int64_t start = TruncToSlot(machine.CurrentProcess->time / slotTime + 0.5); // the nearest
    const int64_t arrival = ReserveLinks(machine, route, packets, start, horizon);
    // Measured from the rounded start slot, not from the process's exact time, so rounding the
    // start adds nothing to the result.
    return Saturate(int64_t{Round(static_cast<double>(arrival - start) * slotTime)} + parameters.MsgInitTime);
}

} // namespace

int32_t MessageTime(const ProgramTables& tables, const SimulationParameters& parameters, Machine& machine,
                    int32_t source, int32_t destination, int32_t n) {
    // This sets the status instead of throwing, so the caller still gets a 0 back. It comes first
    // and so holds on every kind of machine, while negative numbers are looked at only on a
    // multicomputer.
    if (std::max(source, destination) > tables.HighestProcessor) {
        machine.ProgramStatus = Status::stInvalidProcessor;
        return 0;
    }
    if (!tables.IsMulticomputer())
        return parameters.MsgInitTime;
    if (std::min(source, destination) < 0)
        return 0;

    // Rounds up: 9 values in packets of 4 make (9 + 3) / 4 = 3. The 64-bit sum cannot overflow for
    // a large n.
    const int64_t packets = (int64_t{n} + parameters.PacketSize - 1) / parameters.PacketSize;
    if (parameters.Congestion)
        return CongestedTime(parameters, machine,
                             Route(tables.Topology, tables.TopologyParam, source, destination), packets);
    return FreeLinksTime(parameters, Hops(tables.Topology, tables.TopologyParam, source, destination),
                         packets);
}

} // namespace vorlan
