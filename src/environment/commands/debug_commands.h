// The Debug menu, and the two commands of the View menu that list the state of a stopped program.
#pragma once

class QWidget;

namespace vorlan {

class ArgumentDialogs;
class Dispatcher;
class MainMenu;
struct Session;

class DebugCommands {
public:
    DebugCommands(Session& session, Dispatcher& dispatcher, MainMenu& menu, ArgumentDialogs& arguments,
                  QWidget* mainWindow);

private:
    void mcStatusClick();

    Session& session_;
    ArgumentDialogs& arguments_;
    QWidget* mainWindow_;
};

} // namespace vorlan
