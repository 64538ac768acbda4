/*
 * Builds the environment and handles its start and its end. The constructor leads both the Exit
 * command and the closing of the window to one exit routine, then has the temporary folder
 * created. A look for news about that folder comes at the start, after each command and on exit,
 * and shows a box only when there is some.
 */
#include "app/application.h"

#include "environment/commands/help_commands.h"
#include "widgets/boxes.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vorlan {
namespace {

/// Why this copy keeps its temporary files in a folder of its own, and where; empty when it does not.
QString PrivateFolderNotice(const TempFolder& folder) {
    // Joining an empty name puts a separator at the end, so /work/temp is shown as /work/temp/.
    const QString wanted = PathText(folder.Wanted() / "");
    QString why;
    switch (folder.WhyPrivate()) {
    case TempFolder::Reason::None: return {};
    case TempFolder::Reason::Busy:
        why = QString("Another copy of Vorlan is using the temporary folder\n%1").arg(wanted);
        break;
    case TempFolder::Reason::Foreign:
        // Both texts go into a single arg call, which fills the places in one pass, so a %2 inside
        // the folder's name stays as it is.
        why = QString("The temporary folder\n%1\nbelongs to another user, %2.")
                  .arg(wanted, QString::fromStdString(folder.Owner()));
        break;
    case TempFolder::Reason::Moved:
        why = QString("The temporary folder\n%1\nhas been moved or replaced while Vorlan was using "
                      "it.\nVorlan no longer reads, writes or removes anything there.")
                  .arg(PathText(folder.Left() / ""));
        break;
    }
    // The arg call binds tighter than the plus and fills only the second text, so a percent sign
    // in a name already put into why is left alone.
    return why +
           QString("\nThis copy keeps its temporary files in\n%1\ninstead, and removes them when it ends.")
               .arg(PathText(folder.Path() / ""));
}

} // namespace

Application::Application(const std::filesystem::path& startDir, const std::filesystem::path& programDir)
    : session_(startDir / "temp"), window_(session_), form_(&window_), views_(session_, &window_),
      host_(window_, form_, views_), dispatcher_(session_, host_.AsHost()),
      chooser_(&window_, PathText(startDir)), sourceCommands_(session_, window_, form_, chooser_),
      outputCommands_(session_.files, window_, form_, chooser_, sourceCommands_),
      runCommands_(
          {session_, dispatcher_, window_, form_, views_, chooser_, sourceCommands_, outputCommands_}),
      arguments_(session_, dispatcher_, window_.Menu(), &window_),
      debugCommands_(session_, dispatcher_, window_.Menu(), arguments_, &window_),
      parameterCommands_(session_, dispatcher_, window_.Menu(), arguments_, &window_),
      chartCommands_(session_, dispatcher_, window_.Menu(), arguments_, views_, startDir, &window_) {
    ConnectHelpCommands(window_, startDir, programDir);
    window_.Menu().On(window_.Menu().mcExit, [this] { mcExitClick(); });
    // Going through the action makes closing the window ask about changed text, just as the menu
    // does.
    connect(&window_, &TVorlan::CloseRequested, window_.Menu().mcExit, &QAction::trigger);

    window_.Menu().AfterEachCommand([this] { TellOfPrivateFolder(); });

    TellOfPrivateFolder();
    // Without the folder one can still edit and save.
    Guarded(&window_, [this] { session_.files.CreateTempDir(); });
    QGuiApplication::clipboard()->clear();
}

void Application::mcExitClick() {
    // A false answer stops here, before any file is deleted, and the environment goes on running.
    if (!sourceCommands_.MayDropText("The text has changed. Save?"))
        return;
    // Deleting comes before the last look at the folder, so that what it finds is told before
    // Exited, on which main leaves the event loop.
    session_.files.DeleteTemporaryFiles();
    TellOfPrivateFolder();
    emit Exited();
}

// After the command that found it, which then has done all that it does with the files.
void Application::TellOfPrivateFolder() {
    TempFolder& folder = session_.charts.Folder();
    if (folder.TakeNews())
        ShowWarning(&window_, PrivateFolderNotice(folder));
}

} // namespace vorlan
