// The commands of the Help menu: the help file, shown in one viewer at a time, and the about box.
#pragma once

#include <filesystem>

namespace vorlan {

class TVorlan;

void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& helpDir);

} // namespace vorlan
