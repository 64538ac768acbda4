/*
 * Carries a program from compiling to reset by calling the dispatcher and then bringing the
 * editor, the output form and the menu state into line with the result. A clean compile numbers
 * the lines, a run shows the form before it starts, and a reset writes the log and returns to
 * editing. Breakpoint lines travel in the session's shared command block. ResetDone ties a run to
 * its reset, so that closing the form in between resets as well.
 */
#include "environment/commands/run_commands.h"

#include "environment/commands/output_commands.h"
#include "environment/commands/source_file_commands.h"
#include "environment/main_window.h"
#include "environment/output_form.h"
#include "environment/view_windows.h"
#include "platform/error.h"
#include "simulator/dispatcher.h"
#include "widgets/file_chooser.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

namespace vorlan {

RunCommands::RunCommands(const Collaborators& with) : with_(with) {
    TVorlan* window = &with.window;
    MainMenu& menu = window->Menu();
    menu.On(menu.mcCompile, [this] { mcCompileClick(); });
    menu.On(menu.mcLoadInFile, [this] { mcLoadInFileClick(); });
    menu.On(menu.mcRun, [this] { mcRunClick(); });
    menu.On(menu.mcReset, [this] { mcResetClick(); });
    ConnectGuarded(&window->Editor(), &SourceEditor::NumberedLineClicked, window,
                   [this](int line) { ToggleBreakpoint(line); });
    ConnectGuarded(&with.form, &ToolWindow::Closed, window, [this] {
        if (!ResetDone)
            mcResetClick();
    });
}

void RunCommands::mcCompileClick() {
    TVorlan& window = with_.window;
    SourceEditor& editor = window.Editor();
    if (editor.IsEmpty())
        throw Error("You must edit a program first!");

    const CompileOutcome outcome = with_.dispatcher.Compile(with_.source.TextToCompile());
    with_.form.close();
    editor.ClearErrorLine();
    if (outcome == CompileOutcome::clean) {
        window.ShowNoErrors();
        window.Menu().SetMenuState(MenuState::msCompiled);
        with_.form.Clear();
        editor.NumberLines(with_.session.tables.LineCount);
    } else {
        QString listing = PlainTextOf(ReadFile(with_.session.files.InTempDir(ErrorFileName)));
        // Drops a single final line break, so that the listing does not end in an empty line.
        if (listing.endsWith(u'\n'))
            listing.chop(1);
        window.ShowErrorListing(listing);
    }
    editor.ColourSyntax();
}

void RunCommands::ToggleBreakpoint(int line) {
    SourceEditor& editor = with_.window.Editor();
    CommandBlock& command = with_.session.command;
    command.CommandArg = line;
    if (editor.HasBreakpointMark(line)) {
        editor.SetBreakpointMark(line, false);
        with_.dispatcher.DispatchCommand(Command::cmdClearBreak);
    } else {
        with_.dispatcher.DispatchCommand(Command::cmdAddBreak);
        // The dispatched command can change CommandArg. The mark is set only if the line comes
        // back unchanged, so that the editor does not show a breakpoint that was not accepted.
        if (command.CommandArg == line)
            editor.SetBreakpointMark(line, true);
    }
    editor.ColourLine(line);
}

void RunCommands::mcLoadInFileClick() {
    const std::vector<FileType> types = {{"Input Text Files", ".in"}, {"Text Files", ".txt"}};
    // When the user cancels there is no path, and the input file stays as it was.
    if (const auto path = with_.chooser.AskFileToOpen("OpenDialog1", types))
        NamingFile("open", ToPath(*path), [&] { with_.session.files.LoadInputFile(ToPath(*path)); });
}

void RunCommands::mcRunClick() {
    with_.window.HideErrorPane();
    // Cleared before the form appears, so that closing the form during the run already counts as a
    // request to reset.
    ResetDone = false;
    with_.output.ShowRunOutput();
    Guarded(&with_.window, [this] { with_.dispatcher.DispatchCommand(Command::cmdRun); });
    // A run that could not even start has left nothing to debug.
    with_.window.Menu().SetMenuState(with_.session.machine ? MenuState::msRunReturned
                                                           : MenuState::msCompiled);
}

// Whatever happens to the files, the user gets the editor back.
void RunCommands::mcResetClick() {
    Guarded(&with_.window, [this] {
        // The log is written after the reset. If either step raises, the guard ends there and the
        // clean-up below still runs.
        with_.dispatcher.ResetProgram();
        with_.output.WriteLog();
    });
    // Must come before the close: the handler of Closed tests this flag and would otherwise start
    // a second reset.
    ResetDone = true;
    with_.form.close();
    with_.views.CloseMemoryStack();

    with_.window.Menu().SetMenuState(MenuState::msEditing);
    with_.window.HideErrorPane();
    with_.window.Editor().ClearMarkUp();
}

} // namespace vorlan
