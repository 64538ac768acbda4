// The processor clause: the choice of a processor, and PORT, which hands words over to it. The processor's
// number stays on the stack, under each PORT item, until the process is created.
#include "platform/arithmetic.h"
#include "simulator/engine/instructions.h"

#include <algorithm>

namespace vorlan {
namespace {

/// The words of an item with an index range, by their depth.
enum PortControl : int32_t { LastIndex, CurrentIndex, ArrayAddress, PortControlSize };

/// The first idle processor; else the first never used; else the first with the fewest processes.
int32_t BestProcessor(const Machine& machine, int32_t highest) {
    std::optional<int32_t> neverUsed;
    int32_t leastLoaded = 0;
    int32_t leastLoad = MaxInt;
    for (int32_t number = 0; number <= highest; ++number) {
        const ProcessorRecord& processor = machine.ProcessorTable[number];
        if (processor.status == ProcessorStatus::cpuIdle)
            return number;
        const int32_t load = processor.numproc + (processor.status == ProcessorStatus::cpuReserved ? 1 : 0);
        if (!processor.WasUsed()) {
            neverUsed = neverUsed.value_or(number);
        } else if (load < leastLoad) {
            leastLoad = load;
            leastLoaded = number;
        }
    }
    return neverUsed.value_or(leastLoaded);
}

} // namespace

void ChooseProcessor(Execution& ex) {
    ex.Push(BestProcessor(ex.machine, ex.tables.HighestProcessor));
    ex.machine.UseProcessor(ex.machine.ProcessorTable[ex.Top()], ProcessorStatus::cpuReserved);
}

void PortWords(Execution& ex, int32_t count) {
    const int32_t first = Execution::Address(ex.Pop(), count);
    const int32_t processor = ex.Top();
    std::fill_n(&ex.machine.OwnerTags[first], count, processor);
}

void PortIndex(Execution& ex) {
    ex.Push(ex.Top());
    ex.RefundFetch();
}

void PortRangeStart(Execution& ex, int32_t exit) {
    const int32_t processor = ex.Top(PortControlSize);
    const int32_t array = ex.Top(ArrayAddress);
    const int32_t index = ex.Top(CurrentIndex);
    if (index > ex.Top(LastIndex)) {
        ex.Process().t -= PortControlSize;
        ex.Process().pc = exit;
    } else {
        for (const int32_t word : {processor, array, index})
            ex.Push(word);
    }
    ex.RefundFetch();
}

void PortRangeEnd(Execution& ex, int32_t start) {
    ex.Pop();
    ex.Top(CurrentIndex) = Saturate(int64_t{ex.Top(CurrentIndex)} + 1);
    ex.Process().pc = start;
    ex.RefundFetch();
}

} // namespace vorlan
