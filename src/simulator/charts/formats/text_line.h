// What the text files among the chart data files share: a record is one line of fields.
#pragma once

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "simulator/charts/formats/bounds.h"

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorlan::formats {

/// Writes a real in the scientific form, and an enumerator as its number.
template <typename Field>
void WriteField(OutputFile& file, const Field& field) {
    if constexpr (std::is_floating_point_v<Field>)
        file.Write(ScientificReal(field));
    else if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>)
        file.WriteInt(static_cast<int64_t>(field));
    else
        file.Write(field);
}

/// Puts one blank between neighbouring fields.
template <typename First, typename... Others>
void WriteFields(OutputFile& file, const First& first, const Others&... others) {
    WriteField(file, first);
    ((file.Write(" "), WriteField(file, others)), ...);
}

template <typename... Fields>
void WriteLineOfFields(OutputFile& file, const Fields&... fields) {
    WriteFields(file, fields...);
    file.WriteLine();
}

/// Takes the fields of a line from the left. One that is missing or out of bounds spoils the line.
class LineScanner {
public:
    explicit LineScanner(std::string_view line) : rest_(line) {}

    /// A number ends where its digits do: in the profile, a minus sign may be all that separates two.
    template <typename Value>
    Value Next(Bounds<Value> bounds) {
        while (!rest_.empty() && IsSpace(rest_.front()))
            rest_.remove_prefix(1);
        typename Bounds<Value>::Number number{};
        const auto [stop, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        rest_.remove_prefix(stop - rest_.data());
        Require(failure == std::errc{} && bounds.Hold(number));
        return sound_ ? static_cast<Value>(number) : bounds.lowest;
    }

    void Pass(char separator) {
        Require(rest_.starts_with(separator));
        if (sound_)
            rest_.remove_prefix(1);
    }

    std::string_view Rest() const { return rest_; }
    void Require(bool condition) { sound_ = sound_ && condition; }
    bool IsSound() const { return sound_; }

private:
    std::string_view rest_;
    bool sound_ = true;
};

/// No line of the files of fields comes near this length: the longest, a process event, holds five numbers
/// and a name of ten characters.
inline constexpr size_t LongestFieldLine = 256;
/// A workpool line ends with every live process, in at most eight characters each.
inline constexpr size_t LongestWorkpoolLine = LongestFieldLine + 8 * (ProcessLimit + 1);

/// Reads the bound file through `read`. A failure once it is open, such as a line longer than any that a run
/// writes, names the file.
template <typename Read>
auto ReadChartFile(const ChartFiles& files, ChartFile which, Read read) {
    InputFile file(files.Bound(which));
    return NamingFile("read", files.BoundPath(which), [&] { return read(file); });
}

/// The record that `scan` makes of the next sound line, read into `line`. A last line without a line end was
/// cut short, perhaps in the middle of a number.
template <typename Scan, typename Record = std::invoke_result_t<Scan, LineScanner&>>
std::optional<Record> NextRecord(InputFile& file, std::string& line, Scan scan,
                                 size_t longest = LongestFieldLine) {
    while (file.ReadWholeLine(line, longest)) {
        LineScanner scanner(line);
        Record record = scan(scanner);
        if (scanner.IsSound())
            return record;
    }
    return std::nullopt;
}

template <typename Scan, typename Record = std::invoke_result_t<Scan, LineScanner&>>
std::vector<Record> RemainingRecords(InputFile& file, Scan scan) {
    std::vector<Record> records;
    std::string line;
    while (std::optional<Record> record = NextRecord(file, line, scan))
        records.push_back(std::move(*record));
    return records;
}

template <typename Scan>
auto AllRecords(const ChartFiles& files, ChartFile which, Scan scan) {
    return ReadChartFile(files, which, [&](InputFile& file) { return RemainingRecords(file, scan); });
}

} // namespace vorlan::formats
