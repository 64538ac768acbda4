/*
 * Opens each view on several demanding runs and reports the slowest opening and the slowest move,
 * with the run that caused it. MeasureRun takes one program through compile, breakpoint, continue
 * and reset, and calls MeasureStage at the two points where views can be measured. The figures
 * gather in a single list of views that is handed through all runs. Printing has to wait until the
 * last run is over, since only then is the worst case known.
 */
#include "window/views.h"

#include "measuring.h"
#include "platform/error.h"
#include "window/moves.h"

#include <QRegularExpression>

namespace vorlan::bench {
namespace {

/// Some views show the live machine, and the others the files of a run that is over.
enum class Stage { atBreakpoint, afterReset };

// Keeps the largest figure and the run it came from. A figure of 0, which is what
// SlowestMoveSeconds gives when no move was possible, is not larger than the initial 0, so the
// title stays empty and PrintSlowest prints no row.
struct Slowest {
    double seconds = 0;
    std::string run; // empty until there is a figure

    void Consider(double figure, const std::string& title) {
        if (figure > seconds)
            *this = {figure, title};
    }
};

// Describes how to reach a view and holds its results. The menu item, window and buttons are given
// by object name, and the two figures are filled in as the runs go by.
struct View {
    std::string title;
    Stage stage;
    const char* menuItem;
    const char* window;
    std::vector<const char*> buttons;
    Slowest opening;
    Slowest moving;
};

// Entries without a last list have no buttons to press, but are still scrolled and dragged. Two of
// them share the window Chart1Fm and differ in their menu item and stage.
std::vector<View> AllViews() {
    using enum Stage;
    const char* const zoomIn = "ToolButton1";
    return {
        {"activity", afterReset, "mcCStatus", "Chart3Fm"},
        {"assignment", afterReset, "mcCProcAssign", "Chart5Fm"},
        {"profile", afterReset, "mcCProfile", "Chart2Fm"},
        {"percent utilization", atBreakpoint, "mcUtilization", "Chart1Fm"},
        {"overall utilization", afterReset, "mcCUtilization", "Chart1Fm"},
        {"channel chart", afterReset, "mcCChannel", "Chart4Fm", {zoomIn}},
        {"memory access", afterReset, "mcMemAccess", "Chart6Fm", {zoomIn}},
        {"memory stack", atBreakpoint, "mcStack", "MemStackFm"},
        {"channel watches", atBreakpoint, "mcChanWatches", "ChanWatchFm"},
        {"process tree", afterReset, "mcCProcTree", "ProcTreeFm", {"ExpandBtn"}},
        {"topology", afterReset, "mcCTopology", "TopologyFm"},
        {"channel replay", afterReset, "mcCChannelActivity", "WorkpoolFm", {"NextBtn"}},
        {"workpool", afterReset, "mcCWorkpool", "WorkFm", {"NextBtn"}},
        {"metrics", afterReset, "mcMetrics", "MetricsFm"},
    };
}

enum class Setting {
    plain,
    recordedAccesses,
    namedArchitecture, // that of the title, in place of the program's own
};

/// The program has a comment (* stop *) on the line for the breakpoint.
struct Run {
    std::string title;
    Workload workload;
    Setting setting = Setting::plain;

    QString Source() const {
        // The lookbehind keeps the word ARCHITECTURE itself and matches what follows up to the
        // semicolon. With the title HYPERCUBE(9) the clause becomes ARCHITECTURE HYPERCUBE(9). For
        // such runs the title is therefore part of the program as well as a label, and must stay
        // valid there.
        const QRegularExpression clause("(?<=ARCHITECTURE )[^;]*");
        QString source = QString::fromStdString(workload.Source());
        if (setting == Setting::namedArchitecture)
            source.replace(clause, QString::fromStdString(title));
        return source;
    }

    int StopLine() const { return static_cast<int>(Source().section("(* stop *)", 0, 0).count(u'\n')) + 1; }
};

// The same machine program appears under several architectures, which shows how the views depend
// on the shape of the network.
std::vector<Run> AllRuns(const Workloads& workloads) {
    return {
        {"processes", workloads.crowd},
        {"messages on a ring", workloads.viewedRing},
        {"scattered messages", workloads.scatter},
        {"messages in a queue", workloads.writes},
        {"accesses", workloads.accesses, Setting::recordedAccesses},
        {"FULLCONNECT(512)", workloads.machine, Setting::namedArchitecture},
        {"HYPERCUBE(9)", workloads.machine, Setting::namedArchitecture},
        {"MESH3(8)", workloads.machine, Setting::namedArchitecture},
    };
}

void MeasureView(Scale scale, User& user, const Run& run, View& view) {
    QWidget& window = user.Window(view.window);
    // The window is closed first, outside the timing, so each try measures an opening from the
    // closed state. A window left open by the try before would not show that.
    const auto openAnew = [&] {
        window.close();
        return user.SecondsToShow(window, [&] { user.Choose(view.menuItem); });
    };
    // Opens the view again before the moves and drops the time of that, so opening does not count
    // as a move.
    const auto moveAbout = [&] {
        openAnew();
        return SlowestMoveSeconds(user, window, view.buttons);
    };
    view.opening.Consider(Best(scale, openAnew), run.title);
    view.moving.Consider(Best(scale, moveAbout), run.title);
    window.close();
}

/// The menus offer only the views for which the run has data.
void MeasureStage(Scale scale, User& user, const Run& run, Stage stage, std::vector<View>& views) {
    for (View& view : views) {
        if (view.stage == stage && user.CanChoose(view.menuItem))
            MeasureView(scale, user, run, view);
    }
}

// The order matters. The breakpoint and parameters are set after compiling and before the run, and
// the live views are measured while the program is stopped. The answer can be checked only once
// the program has continued to its end, and the reset must come before the views of the second
// stage.
void MeasureRun(Scale scale, const Run& run, std::vector<View>& views) {
    User user;
    user.Compile(run.Source().toStdString());
    user.ChooseWith("mcProfileParam", "Inform1Fm", {"5000"});
    if (run.setting == Setting::recordedAccesses)
        user.ChooseWith("mcMemAccessParam", "InForm2Fm", {"8", "1007"});
    user.ClickLine(run.StopLine());
    user.Choose("mcRun");
    MeasureStage(scale, user, run, Stage::atBreakpoint, views);

    user.Choose("mcContinue");
    user.CheckAnswer(run.workload);
    user.Choose("mcReset");
    MeasureStage(scale, user, run, Stage::afterReset, views);
}

void PrintSlowest(const std::string& what, const Slowest& slowest, double targetMilliseconds) {
    // Seconds become milliseconds here, so 0.05 is printed as 50 and compared with a target in the
    // same unit.
    if (!slowest.run.empty())
        PrintFigure(what + " (worst: " + slowest.run + ")", slowest.seconds * 1000, "ms", targetMilliseconds);
}

} // namespace

void MeasureViews(Scale scale, const Workloads& workloads) {
    std::vector<View> views = AllViews();
    for (const Run& run : AllRuns(workloads))
        MeasureRun(scale, run, views);

    for (const View& view : views) {
        // An empty title means that no run had the menu item enabled at the right stage, so the
        // view was never measured. That is an error, whereas a view without possible moves just
        // lacks its second row.
        if (view.opening.run.empty())
            throw Error("No run has offered the view: " + view.title);
        PrintSlowest(view.title + ": open", view.opening, 1000);
        PrintSlowest(view.title + ": scroll/zoom/Next", view.moving, 50);
    }
}

} // namespace vorlan::bench
