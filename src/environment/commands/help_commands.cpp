#include "environment/commands/help_commands.h"

#include "environment/about_box.h"
#include "environment/main_window.h"
#include "widgets/text_conversion.h"

#include <QProcess>
#include <QStandardPaths>

namespace vorlan {
namespace {

constexpr char HelpFileName[] = "VorlanHelp.chm";
constexpr char HelpViewer[] = "xchm";

void ShowHelp(const std::filesystem::path& helpFile) {
    const QString viewer = QStandardPaths::findExecutable(HelpViewer);
    if (!viewer.isEmpty())
        QProcess::startDetached(viewer, {PathText(helpFile)});
}

} // namespace

void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& helpDir) {
    MainMenu& menu = window.Menu();
    menu.On(menu.mcContents, [helpFile = helpDir / HelpFileName] { ShowHelp(helpFile); });
    menu.On(menu.mcAbout, [&window] { TAboutBox(&window).exec(); });
}

} // namespace vorlan
