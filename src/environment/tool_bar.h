// The main window's tool bar. Each button performs a command of the menu, and is on while that is.
#pragma once

class QToolBar;
class QWidget;

namespace vorlan {

class MainMenu;

QToolBar* MakeToolBar(const MainMenu& menu, QWidget* parent);

} // namespace vorlan
