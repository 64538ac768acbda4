#include "support/folders.h"

#include "platform/error.h"

#include <cerrno>
#include <cstdlib>

namespace vorlan::test {

std::filesystem::path SourceRoot() {
    return VORLAN_SOURCE_DIR;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorlan-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw FileError::FromErrno(errno);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vorlan::test
