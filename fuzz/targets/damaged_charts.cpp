/*
 * Turns runs of the example programs into inputs, damages single numbers in them, and writes an
 * input back out as files for the chart readers. Seeds, Mutate and Unpack depend on one layout, in
 * which FileMark separates the files and their order is that of ChartFileNames.
 */
#include "targets/damaged_charts.h"

#include "platform/number_text.h"
#include "support/driver.h"
#include "targets/choices.h"

#include <cstring>

namespace vorlan::fuzz {
namespace {

constexpr std::string_view FileMark = "\n%%\n";

std::string FilesOfRun(const std::string& source) {
    constexpr size_t KeptOfEachFile = 900;
    test::CompiledProgram program(source);
    program.Perform({"profile=100", "memory=0..200", "alarm=1000", "run"});
    std::string input;
    for (const std::string_view name : ChartFileNames) {
        if (const std::filesystem::path path = program.session.charts.TempDir() / name; exists(path))
            input += ReadFile(path).substr(0, KeptOfEachFile);
        // Added even when the run wrote no such file, so that the later files keep their
        // positions.
        input += FileMark;
    }
    return input;
}

double AnyValue(Random& random) {
    static constexpr double Reals[] = {1e-300, 1e-9, 0.5, 3e9, 1e15, 1e17, 1e18, 1e300};
    const double size = OneIn(3, random) ? AnyOf(Reals, random) : std::stod(AnyNumber(random));
    return OneIn(4, random) ? -size : size;
}

void ExchangeNumber(std::string& file, Random& random) {
    const size_t at = random() % file.size();
    const double value = AnyValue(random);
    // A zero byte anywhere means records of doubles; otherwise the file is text.
    const bool holdsRecords = file.find('\0') != std::string::npos;
    if (!holdsRecords) {
        // Without a blank before the position, npos + 1 wraps to 0, the start of the file. In "12
        // 345", position 4 gives first = 3, and "345" is replaced.
        const size_t first = file.find_last_of(" \n", at) + 1;
        file.replace(first, file.find_first_of(" \r\n", first) - first, GeneralReal(value));
    } else if (const size_t field = at - at % sizeof value; field + sizeof value <= file.size()) {
        // Position 21 falls in the field at 16; a field cut off by the end of the file is left
        // alone.
        std::memcpy(&file[field], &value, sizeof value);
    }
}

} // namespace

Inputs DamagedCharts::Seeds() {
    Inputs seeds = FilesIn("examples", ".vln");
    for (auto& [name, input] : seeds)
        input = FilesOfRun(input);
    return seeds;
}

bool DamagedCharts::Mutate(std::string& input, Random& random) {
    std::vector<std::string> files = Split(input, FileMark);
    std::string& file = OneIn(4, random) ? files.front() : AnyOf(files, random);
    if (file.empty() || OneIn(2, random))
        return false;
    ExchangeNumber(file, random);
    input = Join(files, FileMark);
    return true;
}

const ChartFiles& DamagedCharts::Unpack(std::string_view input) {
    const std::vector<std::string> files = Split(input, FileMark);
    // The folder outlives each try, so files that this input does not reach must be removed. Parts
    // beyond the last name are ignored.
    for (size_t index = 0; index < ChartFileNames.size(); ++index) {
        if (index < files.size())
            WriteFile(folder_ / ChartFileNames[index], files[index]);
        else
            remove(folder_ / ChartFileNames[index]);
    }
    return files_;
}

} // namespace vorlan::fuzz
