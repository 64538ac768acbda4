/*
 * Builds one window that either saves charts' data files into a folder or loads saved ones back.
 * Prepare sets the mode, the start folder and the boxes that can be ticked, and SaveOrLoadClick
 * branches on that mode. Both branches walk ChartTable in its own order, skip the unticked charts
 * and work in the folder chosen in the tree. Loading rebinds the ChartFiles object that the caller
 * passed in. The dialog holds only a reference to it, so that object must outlive the dialog.
 */
#include "views/saved_charts/chart_save_load_dialog.h"

#include "views/saved_charts/chart_folders.h"
#include "widgets/boxes.h"
#include "widgets/folder_tree.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"
#include "widgets/guard.h"
#include "widgets/text_conversion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <utility>
#include <vector>

namespace vorlan {
namespace {

using enum ChartKind;

constexpr QSize InitialSize(560, 460);

/// On the screen the two charts of channel traffic stand together.
constexpr std::array ScreenOrder = {
    activity, processTree, assignment,   profile, channels,    channelActivity,
    workpool, topology,    memoryAccess, metrics, utilization,
};
// This checks the length alone. A kind listed twice in place of another would compile, and would
// leave a null pointer in boxes_ that BoxOf dereferences.
static_assert(ScreenOrder.size() == ChartKindCount);

} // namespace

// Three charts depend on the one channels flag. A kind without a case here is offered for every
// run, so a new chart that some runs lack needs its own case.
bool OptionalCharts::Offers(ChartKind kind) const {
    switch (kind) {
    case ChartKind::profile: return profile;
    case ChartKind::channels:
    case ChartKind::workpool:
    case ChartKind::channelActivity: return channels;
    case ChartKind::topology: return topology;
    case ChartKind::memoryAccess: return memoryAccess;
    default: return true;
    }
}

// The widgets start with the wording for saving and no folder chosen; Prepare sets the title,
// folder and boxes before each use.
TChartSvLdFm::TChartSvLdFm(ChartFiles& files, std::filesystem::path startDir, QWidget* mainWindow,
                           ChartOpener open)
    : ToolWindow(mainWindow, "ChartSvLdFm", {}), files_(files), startDir_(std::move(startDir)),
      open_(std::move(open)) {
    auto* layout = new QGridLayout(this);
    // FolderColumn has to run before BottomRow, which connects to the folders_ that it creates.
    layout->addLayout(FolderColumn(), 0, 0);
    layout->addLayout(ChartColumn(), 0, 1);
    layout->addLayout(BottomRow(), 1, 0, 1, 2);
    // Only the folder column stretches, so a wider window gives its extra width to the tree.
    layout->setColumnStretch(0, 1);
    resize(InitialSize);
}

void TChartSvLdFm::Prepare(Mode mode, const OptionalCharts& optional) {
    mode_ = mode;
    const QString verb = mode == Mode::save ? "Save" : "Load";
    setWindowTitle(verb + " Charts");
    chartGroup_->setTitle("Files to " + verb.toLower() + ": ");
    saveOrLoadButton_->setText(verb);
    folders_->Choose(startDir_);
    for (const SavedChart& chart : ChartTable())
        BoxOf(chart.kind).setEnabled(optional.Offers(chart.kind));
    // Clearing also unticks boxes that were just disabled. Saving and loading look only at the
    // tick, so one left from earlier use would still count.
    ClearAllClick();
}

QLayout* TChartSvLdFm::FolderColumn() {
    folders_ = Named("DirectoryListBox1", new FolderTree);
    auto* column = new QVBoxLayout;
    column->addWidget(Named("Label2", new QLabel("Folders:")));
    column->addWidget(folders_);
    column->addWidget(MakeButton("Button1", "New Folder", &TChartSvLdFm::NewFolderClick), 0, Qt::AlignLeft);
    return column;
}

QLayout* TChartSvLdFm::ChartColumn() {
    chartGroup_ = Named("GroupBox1", new QGroupBox("Files to save: "));
    auto* boxes = new QWidget;
    boxes->setAutoFillBackground(false);
    auto* list = new QVBoxLayout(boxes);
    // Boxes are laid out in screen order but stored and named by kind. channelActivity stands
    // sixth on the screen, yet its value is 10, so it goes into boxes_[10] as CheckBox11.
    for (const ChartKind kind : ScreenOrder) {
        const auto index = static_cast<size_t>(kind);
        boxes_[index] = Named("CheckBox" + QString::number(index + 1),
                              new QCheckBox(ToQString(ChartTable()[index].caption)));
        list->addWidget(boxes_[index]);
    }
    // On a small screen the list scrolls, and the buttons below it stay in sight.
    QScrollArea* scroller = MakeColumnScroller(boxes);
    scroller->viewport()->setAutoFillBackground(false);
    MakeFlushLayout<QVBoxLayout>(chartGroup_)->addWidget(scroller);

    auto* column = new QGridLayout;
    column->addWidget(chartGroup_, 0, 0, 1, 2);
    column->addWidget(MakeButton("Button2", "Select All", &TChartSvLdFm::SelectAllClick), 1, 0);
    column->addWidget(MakeButton("Button3", "Clear All", &TChartSvLdFm::ClearAllClick), 1, 1);
    return column;
}

QLayout* TChartSvLdFm::BottomRow() {
    auto* chosenPath = Named("StaticText1", new QLineEdit);
    chosenPath->setReadOnly(true);
    // The line only displays the path that the tree signals. Saving and loading ask folders_
    // itself, not this text.
    connect(folders_, &FolderTree::FolderChosen, chosenPath, &QLineEdit::setText);
    saveOrLoadButton_ = MakeButton("Button4", "Save", &TChartSvLdFm::SaveOrLoadClick);

    auto* row = new QGridLayout;
    row->addWidget(Named("Label3", new QLabel("Current file path:")), 0, 0);
    row->addWidget(chosenPath, 1, 0);
    row->addWidget(saveOrLoadButton_, 1, 1);
    row->addWidget(MakeButton("Button5", "Close", &TChartSvLdFm::CloseClick), 1, 2);
    return row;
}

QPushButton* TChartSvLdFm::MakeButton(const char* objectName, const QString& caption,
                                      void (TChartSvLdFm::*handler)()) {
    auto* button = Named(objectName, new QPushButton(caption));
    ConnectGuarded(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

void TChartSvLdFm::NewFolderClick() {
    const std::optional<QString> name =
        AskText(this, "Create Directory", "New directory name:", "ChartFiles");
    if (!name)
        return;
    // When the folder exists already, nothing is returned and the selection stays where it was.
    if (const auto created = CreateNewFolder(folders_->Chosen(), ToPath(*name).string()))
        folders_->Choose(*created);
}

void TChartSvLdFm::SelectAllClick() {
    // A disabled box is set to unticked here, so charts that the run lacks stay out.
    for (QCheckBox* box : boxes_)
        box->setChecked(box->isEnabled());
}

void TChartSvLdFm::ClearAllClick() {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
}

void TChartSvLdFm::SaveOrLoadClick() {
    if (mode_ == Mode::save)
        SaveCharts();
    else
        LoadSavedCharts();
}

void TChartSvLdFm::CloseClick() {
    close();
}

// A disk that fills fails every chart after the first, so what went wrong with each is told in one box at the
// end. A sub-folder that cannot be made ends the save.
void TChartSvLdFm::SaveCharts() {
    const std::filesystem::path folder = folders_->Chosen();
    // The pointers lead into the static chart table, so they stay valid until the failures are
    // told.
    std::vector<std::pair<const SavedChart*, CopyError>> failures;
    // One failure is shown with its own full message. Several are listed a line each, with the
    // path cut down to the part below the chosen folder, such as "Process Tree:
    // ProcessTreeFiles/name: cause". Without failures no box appears.
    const auto tell = [&] {
        if (failures.size() == 1)
            ShowError(this, ToQString(failures.front().second.what()));
        if (failures.size() <= 1)
            return;
        QString text = "These charts could not be saved in " + ToQString(folder.string()) + ":";
        for (const auto& [chart, failure] : failures) {
            const std::filesystem::path file = failure.Target().lexically_relative(folder);
            text += "\n" + ToQString(chart->caption) + ": " + ToQString(file.string()) + ": " +
                    ToQString(failure.Cause());
        }
        ShowError(this, text);
    };
    for (const SavedChart& chart : ChartTable()) {
        if (!BoxOf(chart.kind).isChecked())
            continue;
        try {
            // This comes before the question, so nobody is asked to overwrite something that is
            // then refused.
            RefuseAllButSavedFiles(chart, folder);
            const bool replace =
                HasAnySavedFile(chart, folder) && AskYesNo(this, ToQString(chart.OverwriteQuestion()));
            // Answering no does not skip the chart: SaveChart still runs, with
            // ExistingFiles::keep. The same value is passed when no saved file was found and no
            // question was asked.
            SaveChart(chart, files_, folder, replace ? ExistingFiles::replace : ExistingFiles::keep);
        } catch (const CopyError& failure) {
            // The other charts may well have all their files.
            failures.emplace_back(&chart, failure);
        } catch (const Error&) {
            // CopyError derives from Error, so its handler must stand first. What went wrong so
            // far is told before the rethrow, which skips the call after the loop.
            tell();
            throw;
        }
    }
    tell();
}

// The charts of a folder share its damage, so what went wrong with each is told in one box at the end.
void TChartSvLdFm::LoadSavedCharts() {
    const std::filesystem::path folder = folders_->Chosen();
    QStringList failures;
    for (const SavedChart& chart : ChartTable()) {
        if (!BoxOf(chart.kind).isChecked())
            continue;
        // Each chart must be bound and opened before the next is bound. Charts share data files,
        // such as GenDataFile for activity and processTree, and each has its own copy in its
        // sub-folder, so binding them all first would leave the earlier charts with a later
        // chart's copy.
        if (!BindSavedChart(chart, files_, folder)) {
            ShowError(this, ToQString(chart.MissingFilesMessage()));
            continue;
        }
        try {
            // Only an Error is gathered, and the loop goes on to the next chart; any other
            // exception ends the load.
            open_(chart.kind);
        } catch (const Error& failure) {
            failures << ToQString(chart.caption) + ": " + ToQString(failure.what());
        }
    }
    if (!failures.isEmpty())
        ShowError(this, failures.join("\n\n"));
}

} // namespace vorlan
