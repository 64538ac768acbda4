#include "app/application.h"

#include "environment/commands/help_commands.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vorlan {

Application::Application(const std::filesystem::path& startDir)
    : session_(startDir / "temp" / ""), window_(session_), form_(&window_), views_(session_, &window_),
      host_(window_, form_, views_), dispatcher_(session_, host_.AsHost()),
      chooser_(&window_, PathText(startDir)), sourceCommands_(session_, window_, form_, chooser_),
      outputCommands_(session_.files.TempDir, window_, form_, chooser_, sourceCommands_),
      runCommands_(
          {session_, dispatcher_, window_, form_, views_, chooser_, sourceCommands_, outputCommands_}),
      arguments_(session_, dispatcher_, window_.Menu(), &window_),
      debugCommands_(session_, dispatcher_, window_.Menu(), arguments_, &window_),
      parameterCommands_(session_, dispatcher_, window_.Menu(), arguments_, &window_),
      chartCommands_(session_, dispatcher_, window_.Menu(), arguments_, views_, startDir, &window_) {
    ConnectHelpCommands(window_, startDir);
    window_.Menu().On(window_.Menu().mcExit, [this] { mcExitClick(); });
    connect(&window_, &TVorlan::CloseRequested, window_.Menu().mcExit, &QAction::trigger);

    // Without the folder one can still edit and save.
    Guarded(&window_, [this] { session_.files.CreateTempDir(); });
    QGuiApplication::clipboard()->clear();
}

void Application::mcExitClick() {
    if (!sourceCommands_.MayDropText("The text has changed. Save?"))
        return;
    session_.files.DeleteTemporaryFiles();
    emit Exited();
}

} // namespace vorlan
