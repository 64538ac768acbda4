/*
 * Turns the state of a machine or the records of a run's files into strings for drop-down lists.
 * Used processors come from the machine in memory or from the speed records; channels are counted
 * in the general data first and then named one by one.
 */
#include "environment/dialogs/list_fillers.h"

#include "simulator/charts/chart_records.h"
#include "simulator/machine/machine.h"
#include "widgets/text_conversion.h"

namespace vorlan {

QStringList FillUsedProcessors(const Machine* machine) {
    QStringList items;
    if (!machine)
        return items;
    // Items are processor numbers, not places in the list: if only 0 and 3 were used, the list is
    // "0", "3".
    for (int32_t processor = 0; processor < MaxProcessors; ++processor) {
        if (machine->ProcessorTable[processor].WasUsed())
            items << QString::number(processor);
    }
    return items;
}

QStringList FillProcessorsFromFile(const ChartFiles& files) {
    QStringList items;
    for (const SpeedRecord& record : ReadSpeeds(files))
        items << QString::number(record.processor);
    return items;
}

QStringList FillChannelNames(const ChartFiles& files) {
    QStringList items;
    const int32_t channelCount = ReadGeneralData(files).channelCount;
    if (channelCount <= 0)
        return items;
    const ChannelNames names(files);
    for (int32_t channel = 1; channel <= channelCount; ++channel)
        items << QString::number(channel) + ". " + ToQString(names.ReadChannelName(channel));
    return items;
}

} // namespace vorlan
