// Takes a program through its life: Compile, breakpoints and an input file, Run, and Program Reset.
#pragma once

namespace vorlan {

class Dispatcher;
class FileChooser;
class OutputCommands;
class SourceFileCommands;
class TResult;
class TVorlan;
class ViewWindows;
struct Session;

class RunCommands {
public:
    struct Collaborators {
        Session& session;
        Dispatcher& dispatcher;
        TVorlan& window;
        TResult& form;
        ViewWindows& views;
        FileChooser& chooser;
        const SourceFileCommands& source;
        OutputCommands& output;
    };

    explicit RunCommands(const Collaborators& with);

private:
    void mcCompileClick();
    void ToggleBreakpoint(int line);
    void mcLoadInFileClick();
    void mcRunClick();
    void mcResetClick();

    Collaborators with_;
    /// False from Run until Program Reset: closing the output form then resets.
    bool ResetDone = true;
};

} // namespace vorlan
