// The chart data files: their names, and the folder from which each is read; and the temporary folder.
#pragma once

#include "platform/file_at.h"
#include "platform/temp_folder.h"

#include <array>
#include <filesystem>
#include <optional>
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

/// Readers follow the bindings, which Load Charts can point at a saved folder. Writers use the temporary
/// folder only, and reach its files through it (FileAt), never through a path.
class ChartFiles {
public:
    /// Takes the temporary folder, or a private one where another copy of the program has it.
    explicit ChartFiles(const std::filesystem::path& tempDir) : folder_(tempDir) {}

    /// The folder that this copy writes into, which may change when the folder is moved away or replaced.
    TempFolder& Folder() const { return folder_; }
    std::filesystem::path TempDir() const { return folder_.Path(); }
    FileAt InTempDir(std::string_view name) const { return {folder_, name}; }
    FileAt TempFile(ChartFile file) const { return InTempDir(FileName(file)); }
    /// Where the file is now, as it is shown to the user.
    std::filesystem::path TempPath(ChartFile file) const { return TempDir() / FileName(file); }
    FileAt Bound(ChartFile file) const {
        const std::optional<std::filesystem::path>& folder = folders_[static_cast<size_t>(file)];
        return folder ? FileAt(*folder / FileName(file)) : TempFile(file);
    }
    /// The bound file's path, as it is shown to the user.
    std::filesystem::path BoundPath(ChartFile file) const { return Bound(file).Shown(); }

    /// Binds the file to a folder of the user's.
    void Bind(ChartFile file, const std::filesystem::path& folder) {
        folders_[static_cast<size_t>(file)] = folder;
    }
    void BindToTempDir(ChartFile file) { folders_[static_cast<size_t>(file)].reset(); }
    void BindAllToTempDir() { folders_.fill(std::nullopt); }

    /// Removes the file of that name from the temporary folder, passing over a failure.
    void RemoveFromTempDir(std::string_view name) const { folder_.Remove(name); }

private:
    /// Mutable, for readers that hold the bindings as const may write a file of their own into it, as the
    /// process tree's does, and every use may find that the folder is to be left for a new one.
    mutable TempFolder folder_;
    /// Nothing for the temporary folder.
    std::array<std::optional<std::filesystem::path>, ChartFileNames.size()> folders_;
};

} // namespace vorlan
