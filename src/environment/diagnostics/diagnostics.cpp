/*
 * Builds a developer's menu whose items turn the state of the compiler tables, the simulated
 * machine and the chart files into text. Table dumps go to files in the temporary directory,
 * longer machine dumps to the dump window, and short results to message boxes. The handlers
 * collect their data when an item is chosen, so they show the state of that moment. Those that
 * need a machine get it through RunningMachine, which raises when there is none.
 */
#include "environment/diagnostics/diagnostics.h"

#include "environment/views.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "simulator/dispatcher.h"
#include "widgets/boxes.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace vorlan {
namespace {

// An upper limit: a shorter series is shown whole.
constexpr size_t SeriesPointsShown = 11;
constexpr int CharactersSelected = 10;

} // namespace

Diagnostics::Diagnostics(Session& session, Dispatcher& dispatcher, Views& views, QPlainTextEdit& editor,
                         QMainWindow& mainWindow)
    : session_(session), dispatcher_(dispatcher), views_(views), editor_(editor), mainWindow_(mainWindow),
      menu_(mainWindow.menuBar()->addMenu("Diagnostics")) {
    menu_->menuAction()->setObjectName("mDiagnostics");
    AddTableItems();
    menu_->addSeparator();
    AddMachineItems();
    menu_->addSeparator();
    AddOtherItems();
}

void Diagnostics::AddTableItems() {
    AddItem("Button9", "print Tab", [this] { WriteDump(TabFileName, DumpTab(session_.tables)); });
    AddItem("Button11", "print ATab", [this] { WriteDump(AtabFileName, DumpAtab(session_.tables)); });
    AddItem("Button16", "print BTab", [this] { WriteDump(BtabFileName, DumpBtab(session_.tables)); });
    AddItem("Button10", "print CTab", [this] { WriteDump(CtabFileName, DumpCtab(session_.tables)); });
}

void Diagnostics::AddMachineItems() {
    AddItem("Button2", "proctab",
            [this] { Replace(DumpProcessorTable(RunningMachine()), TDumpFm::Pane::processors); });
    AddItem("Button12", "VirTime", [this] { Append(DumpProcessTimes(RunningMachine())); });
    AddItem("Button21", "Act Process", [this] { Append(DumpProcessNumbers(RunningMachine())); });
    AddItem("Button14", "ACPCUR", [this] { DumpRoutinesClick(); });
    AddItem("Button23", "Proc speed", [this] { Append(DumpProcessorSpeeds(RunningMachine())); });
    AddItem("Button18", "realstack", [this] { Replace(DumpRealStore(RunningMachine())); });
    AddItem("Button26", "AddStack", [this] { Replace(DumpSegments(RunningMachine())); });
    AddItem("Button22", "Init.Over.", [this] { Tell(DumpOverheads(RunningMachine())); });
    AddItem("Button17", "cstack", [this] { DumpStackClick(); });
    // Handled entirely by the dispatcher, without a dump line being built here.
    AddItem("Button20", "CTry", [this] { dispatcher_.DispatchCommand(Command::cmdTryVariable); });
}

void Diagnostics::AddOtherItems() {
    AddItem("Button7", "Identfile", [this] { Replace(DumpChannelIdents(session_.charts)); });
    AddItem("Button6", "Ch4 File", [this] { DumpChannelFiles(session_.charts); });
    AddItem("Button8", "trav. series", [this] { DumpSeriesClick(); });
    AddItem("Button27", "heapstatus", [this] { Append({DumpHeapStatus()}, TDumpFm::Pane::processors); });
    AddItem("Button13", "select", [this] { SelectClick(); });
}

// Every item is connected through the guard, so an error such as the one from RunningMachine is
// dealt with there and does not escape into Qt's event loop. The handlers capture this object,
// which must therefore live as long as the items can be triggered.
void Diagnostics::AddItem(const char* objectName, const QString& caption,
                          const std::function<void()>& handler) {
    QAction* item = menu_->addAction(caption);
    item->setObjectName(objectName);
    ConnectGuarded(item, &QAction::triggered, &mainWindow_, handler);
}

// Uses two outputs: the states of all processes go to the window together, then each process gets
// its own message with its routine.
void Diagnostics::DumpRoutinesClick() {
    Append(DumpProcessStates(RunningMachine()));
    for (const std::string& line : DumpProcessRoutines(session_.tables, RunningMachine()))
        Tell(line);
}

void Diagnostics::DumpSeriesClick() {
    std::vector<QPointF> points = views_.ChannelFm.FirstSeriesPoints();
    // The minimum makes this a pure cut: 30 points become 11, while 4 stay 4 and are not padded
    // with zeros.
    points.resize(std::min(points.size(), SeriesPointsShown));
    for (const QPointF& point : points)
        Tell(GeneralReal(point.x()) + ' ' + GeneralReal(point.y()));
}

void Diagnostics::SelectClick() {
    // A new cursor stands at the start of the document, so the selection begins there and not at
    // the user's cursor. A text of 6 characters gives a selection of 6. The number shown counts
    // UTF-16 units, so a character outside the basic plane adds two.
    QTextCursor cursor(editor_.document());
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, CharactersSelected);
    editor_.setTextCursor(cursor);
    Tell(std::to_string(cursor.selectedText().size()));
}

void Diagnostics::DumpStackClick() {
    // The command comes before the window, so if it raises, the window is not brought up.
    dispatcher_.DispatchCommand(Command::cmdStackDump);
    views_.DumpFm.Present();
}

// The reference is good only while the session keeps this machine, so handlers use it at once and
// do not store it.
const Machine& Diagnostics::RunningMachine() const {
    if (!session_.machine)
        throw Error("No run is in progress.");
    return *session_.machine;
}

void Diagnostics::WriteDump(std::string_view fileName, const DumpLines& lines) const {
    OutputFile file;
    file.Create(session_.files.InTempDir(fileName));
    for (const std::string& line : lines)
        file.WriteLine(line);
    file.Close();
}

// For a dump that stands alone. Append instead keeps the earlier lines, so that successive states
// can be compared.
void Diagnostics::Replace(const DumpLines& lines, TDumpFm::Pane pane) {
    views_.DumpFm.Replace(pane, lines);
    views_.DumpFm.Present();
}

void Diagnostics::Append(const DumpLines& lines, TDumpFm::Pane pane) {
    views_.DumpFm.Append(pane, lines);
    views_.DumpFm.Present();
}

void Diagnostics::Tell(std::string_view text) {
    ShowMessage(&mainWindow_, ToQString(text));
}

} // namespace vorlan
