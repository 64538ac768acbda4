/*
 * Puts the main window together and shows what it is told: file name, errors, caret position and
 * hints. The menus come first, since the tool bar and the handling of keys use menu_; then the
 * centre is built, and only then are signals connected and the first state set. The editor's caret
 * signal and Qt's status tip events keep the two panels of the status bar up to date.
 */
#include "environment/main_window.h"

#include "environment/editor/edit_commands.h"
#include "environment/tool_bar.h"
#include "widgets/form_parts.h"
#include "widgets/form_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolBar>

namespace vorlan {
namespace {

constexpr QSize InitialSize(628, 537);
constexpr int FontPixels = 13;
constexpr int SplitterHeight = 5;
constexpr int StatusBarHeight = 20;
constexpr int CaretPanelWidth = 250;
constexpr int PanelIndent = 4;
constexpr int ErrorPaneHeight = 50;
/// The splitter leaves the error pane and the status bar together at least this much.
constexpr int MinBottomHeight = 51;

QLabel* MakePanel(const char* name) {
    auto* panel = Named(name, new QLabel);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setIndent(PanelIndent);
    return panel;
}

} // namespace

// menu_ is given *this before the other members exist. It may use the QMainWindow base, which is
// complete by then, but not the editor or the panes.
TVorlan::TVorlan(const Session& session)
    : menu_(session, *this), editor_(new SourceEditor), errorPane_(new ErrorPane),
      splitter_(new QSplitter(Qt::Vertical)), caretPanel_(MakePanel("CaretPanel")),
      hintPanel_(MakePanel("HintPanel")) {
    setObjectName("Vorlan");
    setWindowIcon(QIcon(":/icons/vorlan.svg"));
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's own would offer to hide the tool bar
    SetFontPixels(*this, FontPixels);

    addToolBar(MakeToolBar(menu_, this));
    setCentralWidget(MakeCentre());
    resize(InitialSize);
    CutToScreen(*this);
    CentreOnScreenOf(*this, *this);
    MoveOntoScreen(*this);

    menu_.TakeKeysFrom(editor_);
    menu_.TakeKeysFrom(errorPane_);
    ConnectEditCommands(menu_, *editor_);
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, &TVorlan::ShowCaretPosition);
    connect(errorPane_, &ErrorPane::Clicked, this, [this](int sourceLine) {
        editor_->ClearErrorLine();
        editor_->MarkErrorLine(sourceLine);
    });

    menu_.SetMenuState(MenuState::msEditing);
    HideErrorPane();
    // No caret signal has come yet, so without this the panel would stay empty until the caret
    // moves.
    ShowCaretPosition();
    editor_->setFocus();
}

QWidget* TVorlan::MakeCentre() {
    splitter_->setObjectName("Splitter1");
    splitter_->setHandleWidth(SplitterHeight);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(editor_);
    splitter_->addWidget(errorPane_);
    splitter_->setStretchFactor(0, 1);
    // 51 less the 20 of the status bar leaves the pane at least 31 pixels when the user drags the
    // handle.
    errorPane_->setMinimumHeight(MinBottomHeight - StatusBarHeight);

    auto* centre = new QWidget;
    auto* layout = MakeFlushLayout<QVBoxLayout>(centre);
    layout->addWidget(splitter_);
    layout->addWidget(MakeStatusBar());
    return centre;
}

QWidget* TVorlan::MakeStatusBar() {
    caretPanel_->setFixedWidth(CaretPanelWidth);
    // Ignoring the width of the text keeps a long hint from forcing the window wider.
    hintPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* bar = Named("StatusBar1", new QWidget);
    bar->setFixedHeight(StatusBarHeight);
    auto* layout = MakeFlushLayout<QHBoxLayout>(bar);
    layout->addWidget(caretPanel_);
    layout->addWidget(hintPanel_, 1);
    return bar;
}

// Doubling the mark makes Qt show it as it is. Both arguments are filled in at once, so a "%1" in
// a file name stays as it stands.
void TVorlan::ShowFileName(const QString& name) {
    // Qt takes a single "[*]" for the place of a modified mark.
    setWindowTitle(QString("%1 - %2").arg(ApplicationTitle, name).replace("[*]", "[*][*]"));
}

void TVorlan::FocusEditor() {
    activateWindow();
    editor_->setFocus();
}

void TVorlan::ShowNoErrors() {
    ShowErrorPane("No Errors", Qt::ArrowCursor);
}

void TVorlan::ShowErrorListing(const QString& listing) {
    ShowErrorPane(listing, Qt::PointingHandCursor);
}

// The cursor is set on the viewport, the widget that lies under the mouse there. Each call also
// resets a height that the user dragged: a splitter 400 high gives the editor 400 - 5 - 50 = 345.
void TVorlan::ShowErrorPane(const QString& text, Qt::CursorShape pointer) {
    errorPane_->ShowText(text);
    errorPane_->viewport()->setCursor(pointer);
    errorPane_->show();
    splitter_->setSizes({splitter_->height() - SplitterHeight - ErrorPaneHeight, ErrorPaneHeight});
}

void TVorlan::HideErrorPane() {
    errorPane_->hide();
    errorPane_->clear();
}

void TVorlan::ShowCaretPosition() {
    caretPanel_->setText(
        QString::asprintf("Line: %3d   Column: %3d", editor_->CaretLine(), editor_->CaretColumn()));
}

bool TVorlan::event(QEvent* event) {
    // The status bar is a plain widget, not a QStatusBar that Qt would fill, so hints are taken
    // here. An empty hint clears the panel.
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    hintPanel_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void TVorlan::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open, whether or not anything is connected to the
    // signal.
    event->ignore();
    emit CloseRequested();
}

} // namespace vorlan
