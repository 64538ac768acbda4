// The whole environment: owns one of everything, and wires it together.
#pragma once

#include "environment/commands/argument_dialogs.h"
#include "environment/commands/chart_commands.h"
#include "environment/commands/debug_commands.h"
#include "environment/commands/output_commands.h"
#include "environment/commands/parameter_commands.h"
#include "environment/commands/run_commands.h"
#include "environment/commands/source_file_commands.h"
#include "environment/diagnostics/diagnostics.h"
#include "environment/main_window.h"
#include "environment/output_form.h"
#include "environment/view_windows.h"
#include "environment/window_host.h"
#include "simulator/dispatcher.h"
#include "widgets/file_chooser.h"

namespace vorlan {

class Application : public QObject {
    Q_OBJECT

public:
    /// The start folder gets the temporary folder, unless another copy of the program uses that one; a box
    /// then says where this copy keeps its temporary files, and so does one after any command in which the
    /// folder was found moved or replaced. The help file is looked for in the start folder and then in the
    /// program's, unless that is empty. The windows start hidden.
    explicit Application(const std::filesystem::path& startDir, const std::filesystem::path& programDir = {});

    TVorlan& MainWindow() { return window_; }
    const Session& CurrentSession() const { return session_; }

signals:
    /// The user has left through Exit, and the temporary folder is gone.
    void Exited();

private:
    void mcExitClick();
    void TellOfPrivateFolder();

    // Each is built from those above it.
    Session session_;
    TVorlan window_;
    TResult form_;
    ViewWindows views_;
    WindowHost host_;
    Dispatcher dispatcher_;
    FileChooser chooser_;
    SourceFileCommands sourceCommands_;
    OutputCommands outputCommands_;
    RunCommands runCommands_;
    ArgumentDialogs arguments_;
    DebugCommands debugCommands_;
    ParameterCommands parameterCommands_;
    ChartCommands chartCommands_;
#ifdef VORLAN_DIAGNOSTICS
    Diagnostics diagnostics_{session_, dispatcher_, views_.All(), window_.Editor(), window_};
#endif
};

} // namespace vorlan
