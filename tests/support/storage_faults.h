// Makes writing fail as it does for users, for as long as the object lives. All but SmallDisk take no mounts,
// and work for root too.
#pragma once

#include <filesystem>
#include <sys/resource.h>

namespace vorlan::test {

inline constexpr char SizeLimitCause[] = "File larger than the file size limit allows";

/// No file of this process can grow beyond the size, as under "ulimit -f". That includes a file to which its
/// output is redirected.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t fileSize = 0);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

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

/// A disk of its own, of that size, at a new folder of that path. Only root can mount one; elsewhere there is
/// none, and Made() says so.
class SmallDisk {
public:
    enum class Access { readAndWrite, readOnly };
    SmallDisk(std::filesystem::path folder, size_t bytes, Access access = Access::readAndWrite);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Made() const { return made_; }

private:
    std::filesystem::path folder_;
    bool made_ = false;
};

} // namespace vorlan::test
