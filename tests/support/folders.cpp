/*
 * Gives tests their folders and a device to write to, with ScratchFolder holding the path that it
 * makes and later removes.
 */
#include "support/folders.h"

#include "platform/error.h"
#include "platform/input_file.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vorlan::test {

std::filesystem::path SourceRoot() {
    return VORLAN_SOURCE_DIR;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorlan-test-XXXXXX";
    // mkdtemp writes the name it chose over the six X in the pattern, so path_ is taken from it
    // only afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw FileError::FromErrno(errno);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With the error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::map<std::string, std::string> ContentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents[entry.path().filename().string()] = ReadFile(entry.path());
    return contents;
}

std::filesystem::path DiscardingDevice(const ScratchFolder& folder) {
    const std::filesystem::path own = folder / "null";
    constexpr unsigned MemoryDevices = 1;
    constexpr unsigned Null = 3;
    if (mknod(own.c_str(), S_IFCHR | S_IRUSR | S_IWUSR, makedev(MemoryDevices, Null)) == 0)
        return own;
    return "/dev/null";
}

} // namespace vorlan::test
