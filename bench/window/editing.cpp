/*
 * Times how long the built program takes to start and how long the environment takes to compile a
 * large source. Start-up is measured from outside, on a separate process whose log shows the first
 * painting. Compiling is measured from inside through a User, on a generated program that nearly
 * fills the code space.
 */
#include "window/editing.h"

#include "measuring.h"
#include "platform/error.h"
#include "widgets/text_conversion.h"
#include "window/user.h"

#include <QProcess>

namespace vorlan::bench {
namespace {

/// Starts the built program, and reads from Qt's log when its first picture goes to the screen.
double StartUpSeconds() {
    const test::ScratchFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(PathText(folder.Path()));
    program.setReadChannel(QProcess::StandardError);

    QByteArray log;
    const double seconds = Seconds([&] {
        program.start(VORLAN_PROGRAM, QStringList());
        // The log is gathered and searched as a whole, since the word may be split between two
        // reads. Waiting also ends when the process is over or stays silent for Qt's default time,
        // so the word is looked for again below.
        while (!log.contains("Flushing") && program.waitForReadyRead())
            log += program.readAll();
    });
    // The program would go on running with its window open, so it is ended by force once the time
    // is taken.
    program.kill();
    program.waitForFinished();
    if (!log.contains("Flushing"))
        throw Error("The program did not show its window:\n" + log.toStdString());
    return seconds;
}

/// Counts its own statements. Every line has a reserved word, symbols and a comment to colour.
std::string CountingProgram(int32_t statements) {
    std::string source = "PROGRAM counting;\nVAR total: INTEGER;\nBEGIN\n  total := 0;\n";
    for (int32_t statement = 1; statement <= statements; ++statement)
        source += "  BEGIN total := total + 1 END; (* now " + std::to_string(statement) + " *)\n";
    return source + "  WRITELN(total)\nEND.\n";
}

} // namespace

void MeasureStartUp(Scale scale) {
    PrintFigure("start-up to a painted editor", Best(scale, StartUpSeconds), "s", 0.5);
}

void MeasureCompile(Scale scale) {
    constexpr int32_t InstructionsPerStatement = 5;
    constexpr int32_t RoomForTheRest = 20;
    // The division rounds down, so the statements at five instructions each, and twenty more for
    // the rest, stay within MaxCode.
    const Workload counting{"counting", (MaxCode - RoomForTheRest) / InstructionsPerStatement, Itself};
    User user;
    const double seconds = Best(scale, [&] {
        user.Write(CountingProgram(counting.size));
        // This step alone is timed. Write has already waited for the new text to be painted, and
        // the run after it serves to check that the compiled program is right.
        const double compiling = user.SecondsToShow(user.MainWindow(), [&] { user.Choose("mcCompile"); });
        user.Choose("mcRun");
        user.CheckAnswer(counting);
        user.Choose("mcReset");
        return compiling;
    });
    PrintFigure("compile and colour " + std::to_string(user.CurrentSession().tables.CodeLength) +
                    " instructions",
                seconds, "s", 0.1);
}

} // namespace vorlan::bench
