// Makes writing fail as it does for users, for as long as the object lives. It takes no mounts, and works for
// root too.
#pragma once

#include <filesystem>
#include <sys/resource.h>

namespace vorlan::test {

/// No file of this process can grow beyond the size. That includes a file to which its output is redirected.
class FullDisk {
public:
    explicit FullDisk(rlim_t fileSize = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit normal_{};
};

/// The folder and all that it holds can be read, but not changed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
};

} // namespace vorlan::test
