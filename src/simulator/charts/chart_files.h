// The chart data files: their names, and the folder from which each is read; and which files of the temporary
// folder this program has written.
#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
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

    /// Every writer of a file in the temporary folder notes its name, so that a compile and Exit can tell
    /// this program's files from others of the same name in a folder that is not its own. Readers that write
    /// a file of their own, such as the process tree's, hold the bindings as const.
    void NoteWritten(std::string_view name) const { written_.emplace(name); }
    /// Removes the file of that name from the temporary folder, passing over a failure. A folder that is a
    /// link may lead anywhere, so there only a file that this program wrote is removed.
    void RemoveFromTempDir(std::string_view name) const;

private:
    std::filesystem::path tempDir_;
    std::array<std::filesystem::path, ChartFileNames.size()> folders_;
    mutable std::set<std::string, std::less<>> written_;
};

} // namespace vorlan
