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
    QObject::connect(window.Menu().mcContents, &QAction::triggered, &window,
                     [helpFile = helpDir / HelpFileName] { ShowHelp(helpFile); });
    QObject::connect(window.Menu().mcAbout, &QAction::triggered, &window,
                     [&window] { TAboutBox1(&window).exec(); });
}

} // namespace vorlan
