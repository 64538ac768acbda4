#include "environment/commands/help_commands.h"

#include "environment/about_box.h"
#include "environment/main_window.h"
#include "platform/error.h"
#include "widgets/text_conversion.h"

#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan {
namespace {

constexpr char HelpFileName[] = "VorlanHelp.chm";
constexpr char HelpViewerName[] = "xchm";

/// A process that this program started, known by its number and its start time, since the number alone may
/// come back for another process once the first has ended.
struct StartedProcess {
    qint64 id = 0;
    std::string startTime;

    /// The start time from the process's status line, or empty when there is no such process or it has ended
    /// and awaits only its parent's notice.
    static std::string StartTimeOf(qint64 id) {
        std::ifstream status("/proc/" + std::to_string(id) + "/stat");
        std::string line;
        if (id <= 0 || !std::getline(status, line))
            return {};
        // The fields after the name, which stands in parentheses and may hold anything: the state, the line's
        // third field, first, and the start time, its 22nd, 19 further on.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        const std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
        constexpr size_t StateAt = 0;
        constexpr size_t StartTimeAt = 19;
        if (fields.size() <= StartTimeAt || fields[StateAt] == "Z" || fields[StateAt] == "X")
            return {};
        return fields[StartTimeAt];
    }

    bool IsRunning() const { return !startTime.empty() && StartTimeOf(id) == startTime; }
};

/// The help viewer, started detached, so that it is the desktop's and stays open after this program ends.
/// While the one started last still runs, another F1 starts none: pressing it again must not stack viewers.
class HelpViewer {
public:
    void Show(const std::filesystem::path& helpFile) {
        const QString viewer = QStandardPaths::findExecutable(HelpViewerName);
        if (viewer.isEmpty() || started_.IsRunning())
            return;
        // The viewer would open its own start page for a file that is not there, as if all were well.
        std::error_code error;
        if (!std::filesystem::is_regular_file(helpFile, error))
            throw Error("The help file " + helpFile.string() + " was not found.");
        qint64 id = 0;
        if (QProcess::startDetached(viewer, {PathText(helpFile)}, {}, &id))
            started_ = {id, StartedProcess::StartTimeOf(id)};
    }

private:
    StartedProcess started_;
};

} // namespace

void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& helpDir) {
    MainMenu& menu = window.Menu();
    menu.On(menu.mcContents, [viewer = std::make_shared<HelpViewer>(), helpFile = helpDir / HelpFileName] {
        viewer->Show(helpFile);
    });
    menu.On(menu.mcAbout, [&window] { TAboutBox(&window).exec(); });
}

} // namespace vorlan
