/*
 * Shows two read-only texts, one above the other, that receive lines from the diagnostic handlers.
 * Filling a text does not bring up the window; the caller does that.
 */
#include "environment/diagnostics/dump_window.h"

#include "widgets/form_parts.h"
#include "widgets/text_conversion.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vorlan {
namespace {

constexpr QSize InitialSize(640, 480);

QPlainTextEdit* MakeText(const char* objectName) {
    auto* text = Named(objectName, new QPlainTextEdit);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    return text;
}

} // namespace

TDumpFm::TDumpFm(QWidget* mainWindow)
    : ToolWindow(mainWindow, "DumpFm", "Diagnostics", {.placement = Placement::cascaded}),
      generalText_(MakeText("RichEdit4")), processorText_(MakeText("RichEdit5")) {
    // The layout makes this window the parent of both texts, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(generalText_);
    layout->addWidget(processorText_);
    resize(InitialSize);
}

void TDumpFm::Replace(Pane pane, const std::vector<std::string>& lines) {
    TextOf(pane).clear();
    Append(pane, lines);
    // Appending to a cleared text can leave the view at the end, so this returns it to the first
    // line.
    TextOf(pane).moveCursor(QTextCursor::Start);
}

void TDumpFm::Append(Pane pane, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        TextOf(pane).appendPlainText(ToQString(line));
}

} // namespace vorlan
