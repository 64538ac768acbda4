/*
 * Removes a named file from the temporary folder and ignores failure; a folder that is a link is
 * passed over unless written_ holds the name.
 */
#include "simulator/charts/chart_files.h"

#include <system_error>

namespace vorlan {

void ChartFiles::RemoveFromTempDir(std::string_view name) const {
    namespace fs = std::filesystem;
    const fs::path folder = tempDir_.has_filename() ? tempDir_ : tempDir_.parent_path();
    std::error_code ignored;
    if (!fs::is_symlink(fs::symlink_status(folder, ignored)) || written_.contains(name))
        fs::remove(folder / name, ignored);
}

} // namespace vorlan
