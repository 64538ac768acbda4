/*
 * Shows the memory of one process, chosen by number from a list that can also be typed into.
 * RefreshStack rebuilds the list and shows its first entry, while a pick or the Enter key goes
 * through ShowChosenProcess, which accepts only numbers in the list. Both paths end in
 * ShowProcessStack, which looks the process up again and fills the grid. The session is only
 * referenced, so it must outlive the window.
 */
#include "views/memory_stack/memory_stack_view.h"

#include "simulator/session.h"
#include "views/live_processes.h"
#include "views/memory_stack/memory_stack_model.h"
#include "widgets/boxes.h"
#include "widgets/form_parts.h"
#include "widgets/guard.h"
#include "widgets/string_grid.h"
#include "widgets/text_conversion.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace vorlan {
namespace {

constexpr QSize InitialSize{570, 315};
constexpr int MinimumHeight = 200;
constexpr int ProcessNumberLength = 6;

// In the order of the grid's header, so that a column number selects the member to show.
constexpr std::array Columns = {&StackRow::address, &StackRow::identifier, &StackRow::type, &StackRow::size};

} // namespace

TMemStackFm::TMemStackFm(const Session& session, QWidget* mainWindow)
    : ToolWindow(mainWindow, "MemStackFm", "Memory Stack", {.placement = Placement::cascaded}),
      session_(session), processList_(MakeEditableList("ComboBox1", ProcessNumberLength)),
      grid_(new StringGrid("StringGrid1")) {
    auto* label = Named("Label1", new QLabel("Process number: "));

    // With thousands of processes it is quicker to type a number than to find it.
    ConnectGuarded(processList_, &QComboBox::currentIndexChanged, this, [this] { ShowChosenProcess(); });
    ConnectGuarded(processList_->lineEdit(), &QLineEdit::returnPressed, this,
                   [this] { ShowChosenProcess(); });

    grid_->SetHeader({"Memory Adress", "Identifier", "Type", "Size"});
    constexpr int AddressWidth = 104, LeastIdentifierWidth = 143, TypeWidth = 114, SizeWidth = 72;
    // Measured in the grid's own font, so that a heap row with a name of ten wide letters still
    // fits.
    const int nodeWidth = grid_->fontMetrics().horizontalAdvance("Node of pointer list: MMMMMMMMMM");
    grid_->SetColumnWidths({AddressWidth, std::max(LeastIdentifierWidth, nodeWidth), TypeWidth, SizeWidth});

    auto* choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(processList_);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(grid_);
    setMinimumHeight(MinimumHeight);
    resize(InitialSize);
}

void TMemStackFm::RefreshStack() {
    const Machine* machine = LiveMachine();
    if (!machine) {
        close();
        ShowWarning(parentWidget(), "Memory stack cannot be displayed because program is terminated!");
        return;
    }
    // Clearing and filling the list change its current index, which would run ShowChosenProcess
    // and, with the list just emptied, bring up its message. The signals stay blocked to the end
    // of the method, so the first process is shown by a direct call.
    const QSignalBlocker silence(processList_);
    processList_->clear();
    processList_->addItems(FillLiveProcesses(machine));
    processList_->lineEdit()->selectAll();
    ShowProcessStack(processList_->currentText().toInt());
}

const Machine* TMemStackFm::LiveMachine() const {
    // A machine alone is not enough: a run whose command is already cmdTerminate counts as ended.
    const bool live =
        session_.runnable && session_.HasLiveRun() && session_.command.CommandCode != Command::cmdTerminate;
    return live ? session_.machine.get() : nullptr;
}

void TMemStackFm::ShowChosenProcess() {
    const QString number = processList_->currentText().trimmed();
    // The text must match an item exactly apart from outer spaces, so "007" does not find process
    // 7.
    if (processList_->findText(number) < 0)
        ShowMessage(this, "Select a process from the list!");
    else
        ShowProcessStack(number.toInt());
}

// The list may be older than the machine, so the process need not exist any more.
void TMemStackFm::ShowProcessStack(int32_t id) {
    const Machine* machine = LiveMachine();
    const ProcessRecord* process = machine ? machine->FindProcess(id) : nullptr;
    std::vector<StackRow> rows;
    if (process && !process->IsTerminated())
        rows = ProcessStackRows(session_.tables, *machine, *process);

    // Taken before the rows are moved into the function below. That function owns them, so they
    // remain valid if the grid asks for cells after this method has returned.
    const int rowCount = static_cast<int>(rows.size());
    grid_->SetCells(rowCount, [rows = std::move(rows)](int row, int column) {
        return ToQString(rows[row].*Columns[column]);
    });
}

} // namespace vorlan
