// The commands of the Edit menu and their tool buttons.
#pragma once

namespace vorlan {

class MainMenu;
class SourceEditor;

void ConnectEditCommands(MainMenu& menu, SourceEditor& editor);

} // namespace vorlan
