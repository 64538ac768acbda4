// Folders for tests: the project's own, and empty ones to write in.
#pragma once

#include <filesystem>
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

} // namespace vorlan::test
