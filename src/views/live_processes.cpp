/*
 * Walks the machine's process ring and turns the id of each process that has not terminated into a
 * list item.
 */
#include "views/live_processes.h"

#include "simulator/machine/machine.h"

namespace vorlan {

QStringList FillLiveProcesses(const Machine* machine) {
    QStringList items;
    if (!machine)
        return items;
    for (const ProcessRecord& process : machine->ProcessRing) {
        if (!process.IsTerminated())
            items << QString::number(process.id);
    }
    return items;
}

} // namespace vorlan
