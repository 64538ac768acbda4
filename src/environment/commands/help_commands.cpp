#include "environment/commands/help_commands.h"

#include "environment/about_box.h"
#include "environment/main_window.h"
#include "platform/error.h"
#include "widgets/text_conversion.h"

#include <QProcess>
#include <QStandardPaths>

namespace vorlan {
namespace {

constexpr char HelpFileName[] = "VorlanHelp.chm";
constexpr char HelpViewerName[] = "xchm";

/// The one viewer that the help command has started. It ends with the program that started it.
class HelpViewer : public QProcess {
public:
    explicit HelpViewer(QObject* parent) : QProcess(parent) {
        setProcessChannelMode(ForwardedChannels);
        setStandardInputFile(nullDevice());
    }
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    ~HelpViewer() override {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }

    /// Starts no second viewer while the first one runs: pressing F1 again must not stack viewers.
    void Show(const std::filesystem::path& helpFile) {
        const QString viewer = QStandardPaths::findExecutable(HelpViewerName);
        if (viewer.isEmpty() || state() != NotRunning)
            return;
        // The viewer would open its own start page for a file that is not there, as if all were well.
        std::error_code error;
        if (!std::filesystem::is_regular_file(helpFile, error))
            throw Error("The help file " + helpFile.string() + " was not found.");
        start(viewer, {PathText(helpFile)});
    }
};

} // namespace

void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& helpDir) {
    MainMenu& menu = window.Menu();
    auto* viewer = new HelpViewer(&window);
    menu.On(menu.mcContents, [viewer, helpFile = helpDir / HelpFileName] { viewer->Show(helpFile); });
    menu.On(menu.mcAbout, [&window] { TAboutBox(&window).exec(); });
}

} // namespace vorlan
