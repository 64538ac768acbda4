// The text files about processes: their states, their beginnings and ends, and their memory accesses.
#include "compiler/program_tables.h"
#include "simulator/charts/formats/text_line.h"

namespace vorlan {
using namespace formats;

// The order of the fields is the one in which ReadProcessStates takes them; change both together.
void WriteRecord(OutputFile& file, const ProcessStateEvent& event) {
    WriteLineOfFields(file, event.process, event.state, event.time);
}

std::vector<ProcessStateEvent> ReadProcessStates(const ChartFiles& files) {
    return AllRecords(files, ChartFile::ActivityFile, [](LineScanner& line) {
        // The braces matter: they evaluate the calls from left to right, so the fields are taken
        // in file order. Function arguments would have no such guarantee.
        return ProcessStateEvent{line.Next(Processes), line.Next(States), line.Next(Reals)};
    });
}

void WriteRecord(OutputFile& file, const ProcessEvent& event) {
    WriteLineOfFields(file, event.kind, event.process, event.parent, event.processor, event.time, event.name);
}

std::vector<ProcessEvent> ReadProcessEvents(const ChartFiles& files) {
    return AllRecords(files, ChartFile::ProcessEventFile, [](LineScanner& line) {
        ProcessEvent event;
        event.kind = line.Next(Bounds{ProcessEventKind::creation, ProcessEventKind::runTime});
        event.process = line.Next(Processes);
        // The bound depends on the process just read, so the process must come first: process 3
        // can have a parent up to 2, and never itself.
        event.parent = line.Next(Bounds{NoParent, event.process - 1});
        event.processor = line.Next(Processors);
        event.time = line.Next(Reals);
        // The name comes last because it takes the whole remainder of the line, blanks within it
        // included. Trim drops the blank that separates it from the time.
        event.name = Trim(line.Rest());
        return event;
    });
}

void WriteRecord(OutputFile& file, const MemoryAccessEvent& event) {
    WriteLineOfFields(file, event.location, event.process, event.time, event.kind);
}

std::vector<MemoryAccessEvent> ReadMemoryAccesses(const ChartFiles& files) {
    return AllRecords(files, ChartFile::MemAccessFile, [](LineScanner& line) {
        return MemoryAccessEvent{line.Next(Bounds{0, StackSize - 1}), line.Next(Processes), line.Next(Reals),
                                 line.Next(Bounds{AccessKind::maRead, AccessKind::maChanWait})};
    });
}

} // namespace vorlan
