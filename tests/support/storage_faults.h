// Storage on which writing fails, or goes without what most disks give, as it does for users, for as long as
// the object lives. All but the disks take no mounts, and work for root too.
#pragma once

#include <filesystem>
#include <string>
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

/// A disk of its own at a new folder of that path, for as long as the object lives. Only root can mount one;
/// elsewhere there is none, and Made() says so.
class OwnDisk {
public:
    ~OwnDisk();
    OwnDisk(const OwnDisk&) = delete;
    OwnDisk& operator=(const OwnDisk&) = delete;

    bool Made() const { return made_; }

protected:
    OwnDisk(std::filesystem::path folder, const char* type, const std::string& options);

private:
    std::filesystem::path folder_;
    bool made_ = false;
};

/// A disk of that size.
class SmallDisk : public OwnDisk {
public:
    enum class Access { readAndWrite, readOnly };
    SmallDisk(std::filesystem::path folder, size_t bytes, Access access = Access::readAndWrite);
};

/// A disk that cannot reserve room for a file before the file is written, as some network disks cannot. It
/// has no size.
class DiskWithoutReserve : public OwnDisk {
public:
    explicit DiskWithoutReserve(std::filesystem::path folder);
};

} // namespace vorlan::test
