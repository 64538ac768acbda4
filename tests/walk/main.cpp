// A seeded random walk over the whole application, without a screen.   Usage: vorlan_walk SEED STEPS
// It prints a tally of what it has done, or else what it has found and the deeds that led there.
// A seed takes another way in a build that has the Diagnostics menu than in one that has not.
#include "platform/number_text.h"
#include "support/folders.h"
#include "walk/modal_user.h"
#include "walk/sitting.h"

#include <QApplication>

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace vorlan::test {
namespace {

/// A step that takes this long counts as a hang.
constexpr unsigned LongestStepSeconds = 120;

/// It outlives main(), because the handlers of signals have no other way to it.
Journal& TheJournal() {
    static Journal journal;
    return journal;
}

void ReportDeath(int signal) {
    std::cerr << (signal == SIGALRM ? "FOUND a hang. " : "") << "The latest deeds:\n";
    TheJournal().PrintLatest(std::cerr);
    std::_Exit(EXIT_FAILURE);
}

void NoteQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    // There is no screen, and some drags are meant to leave their windows.
    if (!text.startsWith("This plugin does not support") && !text.startsWith("Mouse event at"))
        TheJournal().Note("Qt says " + text.left(60));
}

/// Qt's settings and caches stay in the folder, and no help viewer can be found.
void Confine(const std::filesystem::path& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "PATH"})
        qputenv(variable, folder.c_str());
}

void Walk(const std::filesystem::path& folder, uint32_t seed, int steps) {
    Dice dice(seed);
    Playground playground(folder, dice);
    const ModalUser modalUser(dice, TheJournal(), playground);
    while (steps > 0) {
        Sitting sitting(dice, TheJournal(), playground);
        for (; steps > 0 && !sitting.HasExited(); --steps) {
            alarm(LongestStepSeconds);
            sitting.Step();
        }
    }
}

} // namespace
} // namespace vorlan::test

// The sanitizers then end the program by a signal, so that their reports are followed by the latest deeds.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) {
    using namespace vorlan::test;
    const std::optional<int32_t> seed = argc == 3 ? vorlan::ParseInt(argv[1]) : std::nullopt;
    const std::optional<int32_t> steps = argc == 3 ? vorlan::ParseInt(argv[2]) : std::nullopt;
    if (!seed || !steps) {
        std::cerr << "Usage: vorlan_walk SEED STEPS\n";
        return EXIT_FAILURE;
    }
    std::signal(SIGABRT, ReportDeath);
    std::signal(SIGALRM, ReportDeath);
    qInstallMessageHandler(NoteQtMessage);

    const ScratchFolder scratch;
    Confine(scratch.Path());
    const QApplication application(argc, argv);
    Walk(scratch / "start", *seed, *steps);
    TheJournal().PrintTally(std::cout);
    // The walk is over: the sanitizers' search for leaks that follows has no step to time or to tell.
    alarm(0);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGALRM, SIG_DFL);
}
