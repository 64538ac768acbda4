// The chart data files: their names, and the folder from which each is read.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace vorlan {

enum class ChartFile {
    GenDataFile,
    UtilizationFile,
    ProfileFile,
    ActivityFile,
    ProcessEventFile,
    ChannelWriteFile,
    ChannelReadFile,
    ChannelIdentFile,
    AssignmentFile,
    MemAccessFile,
    WorkpoolFile,
    SpeedFile,
};

/// In the order of ChartFile.
inline constexpr auto ChartFileNames = std::to_array<std::string_view>({
    "GenData.tmp",
    "Ch1fvl.tmp",
    "Ch2fvl.tmp",
    "Ch3fvl.tmp",
    "ProcNm.tmp",
    "Ch4wfvl.tmp",
    "Ch4rfvl.tmp",
    "IdentFile.tmp",
    "Ch5fvl.tmp",
    "Ch6fvl.tmp",
    "WFile.tmp",
    "ProSpeed.tmp",
});
static_assert(ChartFileNames.size() == static_cast<size_t>(ChartFile::SpeedFile) + 1);

constexpr std::string_view FileName(ChartFile file) {
    return ChartFileNames[static_cast<size_t>(file)];
}

/// Readers follow the bindings, which Load Charts can point at a saved folder. Writers use TempPath only.
class ChartFiles {
public:
    explicit ChartFiles(std::filesystem::path tempDir) : tempDir_(std::move(tempDir)) { BindAllToTempDir(); }

    const std::filesystem::path& TempDir() const { return tempDir_; }
    std::filesystem::path TempPath(ChartFile file) const { return tempDir_ / FileName(file); }
    std::filesystem::path BoundPath(ChartFile file) const {
        return folders_[static_cast<size_t>(file)] / FileName(file);
    }

    void Bind(ChartFile file, const std::filesystem::path& folder) {
        folders_[static_cast<size_t>(file)] = folder;
    }
    void BindAllToTempDir() { folders_.fill(tempDir_); }

private:
    std::filesystem::path tempDir_;
    std::array<std::filesystem::path, ChartFileNames.size()> folders_;
};

} // namespace vorlan
