// The three files of fixed-size records: channel writes, channel reads and channel names.
#include "platform/error.h"
#include "simulator/charts/formats/bounds.h"

#include <array>
#include <bit>
#include <cstddef>

namespace vorlan {
using namespace formats;

namespace {

// The structs below are the records as they lie in the files. They have no padding, so no byte is left unset.
static_assert(std::endian::native == std::endian::little);

// A length byte, then room for Capacity characters. Those past the length stay zero, because
// CutFrom fills only as many as the text has.
template <size_t Capacity>
struct StoredText {
    uint8_t length = 0;
    std::array<char, Capacity> characters{};

    // The copy stops at Capacity characters and returns how many it took, so a longer text is cut
    // without an error. The count must fit the one-byte length, which holds for a Capacity of up
    // to 255.
    static StoredText CutFrom(std::string_view text) {
        StoredText stored;
        stored.length = static_cast<uint8_t>(text.copy(stored.characters.data(), Capacity));
        return stored;
    }
    // The length comes from the file and can exceed the array, in which case Text would read past
    // the end. Check this before calling Text.
    bool IsSound() const { return length <= Capacity; }
    std::string Text() const { return {characters.data(), length}; }
};

/// A read record, and the beginning of a write record.
struct StoredEvent {
    int16_t channel;
    int16_t process;
    int32_t processor;
    double time;

    // Serves read and write records alike, as both have these four members. Channel and process
    // are narrowed to the 16 bits they have in the file.
    template <typename Record>
    static StoredEvent From(const Record& record) {
        return {static_cast<int16_t>(record.channel), static_cast<int16_t>(record.process), record.processor,
                record.time};
    }
    bool IsSound() const {
        return Channels.Hold(channel) && Processes.Hold(process) && Processors.Hold(processor) &&
               Reals.Hold(time);
    }
    ChannelReadRecord Record() const { return {channel, process, processor, time}; }
};
// Two, two, four and eight bytes: each field falls on its own alignment, so the sum of 16 leaves
// no gap.
static_assert(sizeof(StoredEvent) == 16);

struct StoredWrite {
    StoredEvent event;
    StoredText<MaxChannelValueLength> value;
    // The event takes 16 bytes and the value 1 + 254, which makes 271. This byte fills the record
    // up to 272, a multiple of the eight that the double is aligned to.
    char filler = 0;

    bool IsSound() const { return event.IsSound() && value.IsSound(); }
    ChannelWriteRecord Record() const {
        return {event.channel, event.process, event.processor, event.time, value.Text()};
    }
};
static_assert(sizeof(StoredWrite) == 272);

struct StoredIdent {
    int16_t channel;
    std::array<char, 2> firstFiller{};
    int32_t address;
    StoredText<MaxChannelNameLength> name;
    // Eight bytes, a length byte and 200 characters make 209; these three give 212, a multiple of
    // the address's four.
    std::array<char, 3> lastFiller{};

    bool IsSound() const { return Channels.Hold(channel) && name.IsSound(); }
    ChannelIdentRecord Record() const { return {channel, address, name.Text()}; }
};
static_assert(sizeof(StoredIdent) == 212);

template <typename Stored>
using Bytes = std::array<char, sizeof(Stored)>;

template <typename Stored>
void WriteStored(OutputFile& file, const Stored& stored) {
    const auto bytes = std::bit_cast<Bytes<Stored>>(stored);
    file.Write({bytes.data(), bytes.size()});
}

template <typename Stored>
std::optional<Stored> ReadStored(InputFile& file) {
    Bytes<Stored> bytes;
    if (!file.ReadRecord(bytes))
        return std::nullopt;
    return std::bit_cast<Stored>(bytes);
}

// An unsound record is skipped, so an index in the result does not tell the position in the file.
// Reading ends at the first record that ReadStored cannot deliver.
template <typename Stored>
auto SoundRecords(const ChartFiles& files, ChartFile which) {
    InputFile file(files.Bound(which));
    std::vector<decltype(Stored{}.Record())> records;
    while (const std::optional<Stored> stored = ReadStored<Stored>(file)) {
        if (stored->IsSound())
            records.push_back(stored->Record());
    }
    return records;
}

} // namespace

void WriteRecord(OutputFile& file, const ChannelReadRecord& record) {
    WriteStored(file, StoredEvent::From(record));
}

std::vector<ChannelReadRecord> ReadChannelReads(const ChartFiles& files) {
    return SoundRecords<StoredEvent>(files, ChartFile::ChannelReadFile);
}

void WriteRecord(OutputFile& file, const ChannelWriteRecord& record) {
    WriteStored(file,
                StoredWrite{StoredEvent::From(record), decltype(StoredWrite::value)::CutFrom(record.value)});
}

std::vector<ChannelWriteRecord> ReadChannelWrites(const ChartFiles& files) {
    return SoundRecords<StoredWrite>(files, ChartFile::ChannelWriteFile);
}

void WriteRecord(OutputFile& file, const ChannelIdentRecord& record) {
    // The fillers are not named here, so they take their zeros from the struct.
    WriteStored(file, StoredIdent{.channel = static_cast<int16_t>(record.channel),
                                  .address = record.address,
                                  .name = decltype(StoredIdent::name)::CutFrom(record.name)});
}

std::vector<ChannelIdentRecord> ReadChannelIdents(const ChartFiles& files) {
    return SoundRecords<StoredIdent>(files, ChartFile::ChannelIdentFile);
}

// A name is found by its position in the file, so a damaged record keeps its place, without a name.
ChannelNames::ChannelNames(const ChartFiles& files)
    : path_(files.BoundPath(ChartFile::ChannelIdentFile)),
      summaryPath_(files.BoundPath(ChartFile::GenDataFile)) {
    InputFile file(files.Bound(ChartFile::ChannelIdentFile));
    while (std::ssize(names_) < ChannelLimit) {
        const std::optional<StoredIdent> stored = ReadStored<StoredIdent>(file);
        if (!stored)
            break;
        // Only the length is checked. The stored channel number plays no part: the third record
        // names channel 3, whatever number it holds.
        names_.push_back(stored->name.IsSound() ? stored->name.Text() : "");
    }
}

const std::string& ChannelNames::ReadChannelName(int32_t channel) const {
    // Channels count from 1: with three names, channel 3 reads names_[2], while 0 and 4 are
    // refused.
    if (channel < 1 || channel > std::ssize(names_))
        throw BeyondEnd(channel, ".");
    return names_[channel - 1];
}

// The count comes from the run summary, which Load Charts may have taken from another run than the names.
std::vector<std::string> ChannelNames::First(int32_t count) const {
    // Checked before the loop, so that the message names the summary and its full count. A count
    // of zero or less gives an empty list.
    if (count > std::ssize(names_))
        throw BeyondEnd(count, ", which the run summary " + summaryPath_.string() + " counts.");
    std::vector<std::string> names;
    for (int32_t channel = 1; channel <= count; ++channel)
        names.push_back(ReadChannelName(channel));
    return names;
}

FileError ChannelNames::BeyondEnd(int32_t channel, const std::string& ending) const {
    return FileError(std::string(FileError::BeyondEnd().what()) + " " + path_.string() +
                     ": it has no name for channel " + std::to_string(channel) + ending);
}

} // namespace vorlan
