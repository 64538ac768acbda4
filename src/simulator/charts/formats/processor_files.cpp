// The text files about processors: utilization, speeds, the profile and the assignment of processes.
#include "platform/arithmetic.h"
#include "platform/error.h"
#include "simulator/charts/formats/text_line.h"

namespace vorlan {
using namespace formats;

void WriteRecord(OutputFile& file, const UtilizationRecord& record) {
    WriteLineOfFields(file, record.processor, record.percent);
}

std::vector<UtilizationRecord> ReadUtilization(const ChartFiles& files) {
    return AllRecords(files, ChartFile::UtilizationFile, [](LineScanner& line) {
        // The percentage may be any number from MinInt to MaxInt; only text that is no number, or
        // one too large for the type, spoils the line.
        return UtilizationRecord{line.Next(Processors), line.Next<int32_t>({MinInt, MaxInt})};
    });
}

void WriteRecord(OutputFile& file, const SpeedRecord& record) {
    WriteLineOfFields(file, record.processor, record.speed);
}

std::vector<SpeedRecord> ReadSpeeds(const ChartFiles& files) {
    return AllRecords(files, ChartFile::SpeedFile, [](LineScanner& line) {
        return SpeedRecord{line.Next(Processors), line.Next(Reals)};
    });
}

// This line must be written before the first sample, because ReadProfile takes the first line of
// the file as the step.
void WriteProfileStep(OutputFile& file, int32_t step) {
    WriteLineOfFields(file, step);
}

// Only the blank or minus sign that begins a real separates these fields.
void WriteRecord(OutputFile& file, const ProfileSample& sample) {
    WriteField(file, sample.processor);
    WriteField(file, sample.intervalStart);
    WriteField(file, sample.busyFraction);
    file.WriteLine();
}

std::optional<Profile> ReadProfile(const ChartFiles& files) {
    return ReadChartFile(files, ChartFile::ProfileFile, [&](InputFile& file) -> std::optional<Profile> {
        // An empty file means that there is no profile, which is not an error. A file with a step
        // alone gives a profile without samples.
        if (file.Eof())
            return std::nullopt;
        const std::optional<int32_t> step = ParseInt(file.ReadLine(LongestFieldLine));
        // A bad step throws, whereas a bad sample line is merely skipped by RemainingRecords. The
        // test for a missing number must stand first, as it guards the dereference.
        if (!step || *step <= 0)
            throw Error("The profile " + files.BoundPath(ChartFile::ProfileFile).string() +
                        " is damaged: it gives an impossible time step.");
        // Reading goes on behind the step line, which ReadLine has already consumed.
        return Profile{*step, RemainingRecords(file, [](LineScanner& line) {
                           // The text "3-1.5E+00 2.5E-01" gives 3, -1.5 and 0.25, since the
                           // integer ends at the minus sign.
                           return ProfileSample{line.Next(Processors), line.Next(Reals), line.Next(Reals)};
                       })};
    });
}

void WriteRecord(OutputFile& file, const AssignmentEvent& event) {
    WriteLineOfFields(file, event.processor, event.process, event.time);
}

std::vector<AssignmentEvent> ReadAssignments(const ChartFiles& files) {
    return AllRecords(files, ChartFile::AssignmentFile, [](LineScanner& line) {
        return AssignmentEvent{line.Next(Processors), line.Next(Processes), line.Next(Reals)};
    });
}

} // namespace vorlan
