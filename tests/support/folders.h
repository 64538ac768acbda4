// Folders for tests: the project's own, and empty ones to write in.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vorlan::test {

/// The root of the source tree, which holds examples/ and tests/.
std::filesystem::path SourceRoot();

/// A new empty folder, removed with all that it holds when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Each file of the folder by its name, with all that it holds: to find a folder unchanged byte for byte.
std::map<std::string, std::string> ContentsOf(const std::filesystem::path& folder);

/// A device that discards what is written to it, for the tests that a write refuses. Where the test may make
/// device nodes (as root), it is one of its own in the folder, so that a fault of the code under test cannot
/// replace the machine's /dev/null; elsewhere /dev/null, which such a user cannot replace.
std::filesystem::path DiscardingDevice(const ScratchFolder& folder);

} // namespace vorlan::test
