#include "environment/commands/help_commands.h"

#include "environment/about_box.h"
#include "environment/main_window.h"
#include "platform/error.h"
#include "widgets/text_conversion.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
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

/// The help file in the first of the folders that holds one, as the viewer would open it. The viewer shows
/// its own start page, as if all were well, for a file that is not there or is no help file, so that is told.
std::filesystem::path ReadableHelpFile(const std::vector<std::filesystem::path>& folders) {
    std::error_code error;
    const auto found = std::find_if(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
        return std::filesystem::is_regular_file(folder / HelpFileName, error);
    });
    if (found == folders.end()) {
        if (folders.size() == 1)
            throw Error("The help file " + (folders.front() / HelpFileName).string() + " was not found.");
        throw Error(std::string("The help file ") + HelpFileName + " was not found in\n" +
                    (folders.front() / "").string() + "\nnor in\n" + (folders.back() / "").string());
    }
    std::filesystem::path helpFile = *found / HelpFileName;
    // Every help file opens with these bytes.
    constexpr std::string_view Signature = "ITSF";
    std::string start(Signature.size(), '\0');
    std::ifstream file(helpFile, std::ios::binary);
    if (!file.read(start.data(), static_cast<std::streamsize>(start.size())) || start != Signature)
        throw Error("The help file " + helpFile.string() + " is damaged.");
    return helpFile;
}

/// The help viewer, started detached, so that it is the desktop's and stays open after this program ends.
/// While the one started last still runs, another F1 starts none: pressing it again must not stack viewers.
class HelpViewer {
public:
    void Show(const std::vector<std::filesystem::path>& folders) {
        const QString viewer = QStandardPaths::findExecutable(HelpViewerName);
        if (viewer.isEmpty() || started_.IsRunning())
            return;
        const std::filesystem::path helpFile = ReadableHelpFile(folders);
        qint64 id = 0;
        if (QProcess::startDetached(viewer, {PathText(helpFile)}, {}, &id))
            started_ = {id, StartedProcess::StartTimeOf(id)};
    }

private:
    StartedProcess started_;
};

} // namespace

void ConnectHelpCommands(TVorlan& window, const std::filesystem::path& startDir,
                         const std::filesystem::path& programDir) {
    std::vector<std::filesystem::path> folders = {startDir};
    std::error_code unknown;
    if (!programDir.empty() && !std::filesystem::equivalent(startDir, programDir, unknown))
        folders.push_back(programDir);
    MainMenu& menu = window.Menu();
    menu.On(menu.mcContents, [viewer = std::make_shared<HelpViewer>(), folders] { viewer->Show(folders); });
    menu.On(menu.mcAbout, [&window] { TAboutBox(&window).exec(); });
}

} // namespace vorlan
