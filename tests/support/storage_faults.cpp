/*
 * Makes writes fail in real ways while an object lives: by a limit on file size, by permissions
 * taken away, or by a mounted disk of its own. The destructors lift the limit, give back write
 * permission and unmount the disk.
 */
#include "support/storage_faults.h"

#include <array>
#include <csignal>
#include <linux/capability.h>
#include <string>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

/// Root passes over permissions by a capability, which it can lay down and take up again.
void OverridePermissions(bool wanted) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    syscall(SYS_capget, &header, sets.data());
    // Only a permitted capability can be made effective. Without it the mask is 0 and the sets
    // stay as they were.
    const uint32_t capability = sets[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    sets[0].effective = wanted ? sets[0].effective | capability : sets[0].effective & ~capability;
    syscall(SYS_capset, &header, sets.data());
}

void ChangeWritePermission(const fs::path& folder, fs::perm_options change) {
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::path& path : fs::recursive_directory_iterator(folder))
        fs::permissions(path, fs::perms::owner_write, change);
}

} // namespace

FileSizeLimit::FileSizeLimit(rlim_t fileSize) {
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG instead, and it stays ignored after the destructor.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &normal_);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit lowered{fileSize, normal_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &normal_);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    ChangeWritePermission(folder_, fs::perm_options::remove);
    OverridePermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    OverridePermissions(true);
    ChangeWritePermission(folder_, fs::perm_options::add);
}

OwnDisk::OwnDisk(fs::path folder, const char* type, const std::string& options) : folder_(std::move(folder)) {
    fs::create_directory(folder_);
    // Remembered because a mount can be refused, and then there is nothing to unmount.
    made_ = mount(type, folder_.c_str(), type, 0, options.c_str()) == 0;
}

OwnDisk::~OwnDisk() {
    if (made_)
        umount(folder_.c_str());
}

SmallDisk::SmallDisk(fs::path folder, size_t bytes, Access access)
    : OwnDisk(std::move(folder), "tmpfs",
              "size=" + std::to_string(bytes) + (access == Access::readOnly ? ",ro" : "")) {}

DiskWithoutReserve::DiskWithoutReserve(fs::path folder) : OwnDisk(std::move(folder), "ramfs", "") {}

} // namespace vorlan::test
