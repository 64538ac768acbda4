// Where a file is: by its name in the temporary folder, or at a path of the user's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vorlan {

class TempFolder;

/// A file of the temporary folder is reached through the folder that the program holds open, by its name in
/// it, and never through a path: others may rename or replace the folder, or put a link in a file's place,
/// and a path would then lead elsewhere. A file at a path of the user's, such as a saved chart, follows the
/// user's links as the user means it to.
class FileAt {
public:
    /// A file at a path of the user's.
    FileAt(std::filesystem::path path) : name_(std::move(path)) {} // NOLINT(google-explicit-constructor)
    FileAt(const char* path) : name_(path) {}                      // NOLINT(google-explicit-constructor)
    FileAt(TempFolder& folder, std::string_view name) : folder_(&folder), name_(name) {}

    /// The temporary folder, or null for a path.
    TempFolder* Folder() const { return folder_; }
    /// The name in the temporary folder, or the path.
    const std::filesystem::path& Name() const { return name_; }
    /// The path that names the file to the user, in messages.
    std::filesystem::path Shown() const;

private:
    TempFolder* folder_ = nullptr;
    std::filesystem::path name_;
};

/// When a file was last written, and how long it is: a file that has changed since gives another version, and
/// a file that has gone gives one that no file has.
struct FileVersion {
    int64_t seconds = -1;
    int64_t nanoseconds = -1;
    int64_t size = -1;
    bool operator==(const FileVersion&) const = default;
};

/// Does not follow a link in the temporary folder, which leads out of it.
FileVersion VersionOf(const FileAt& file) noexcept;

/// What the file's name is taken relative to: the temporary folder, which this checks as every use does
/// (TempFolder::Descriptor), or the current folder for a path.
int FolderDescriptor(const FileAt& file);

} // namespace vorlan
