// The commands of the Help menu: the help file, shown in one viewer at a time, and the about box.
#pragma once

#include <filesystem>

namespace vorlan {

class TVorlan;

/// The help file is looked for in the start folder first, so that a folder may hold its own, and then in the
/// program's folder, where it is installed; an empty one is not looked in.
void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& startDir,
                         const std::filesystem::path& programDir);

} // namespace vorlan
