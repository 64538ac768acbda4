/*
 * Builds a row of icon buttons that stand for menu commands. For a button with a command, the
 * longer AddButton has the shorter one make the bare button, then ties it to the QAction both
 * ways: a click triggers the action, and the action's enabled state switches the button. What a
 * command does is not decided here, so a change to that belongs with the menu's action.
 */
#include "environment/tool_bar.h"

#include "environment/main_menu.h"
#include "widgets/form_parts.h"

#include <QToolBar>
#include <QToolButton>

namespace vorlan {
namespace {

constexpr QSize ButtonSize(25, 25);
constexpr QSize IconSize(20, 20);

QToolButton* AddButton(QToolBar* bar, const char* name, const QString& icon) {
    QToolButton* button = MakeIconButton(name, ":/icons/" + icon + ".svg", IconSize, ButtonSize);
    button->setAccessibleName(icon);
    // A click must not take the keyboard focus away from the widget that the user is working in.
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

void AddButton(QToolBar* bar, const char* name, const QString& icon, QAction* command,
               const QString& hint = {}) {
    QToolButton* button = AddButton(bar, name, icon);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // The signal below reports changes only, so the state at the start has to be copied.
    button->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
}

} // namespace

QToolBar* MakeToolBar(const MainMenu& menu, QWidget* parent) {
    auto* bar = Named("ToolBar1", new QToolBar(parent));
    bar->setMovable(false);

    AddButton(bar, "NewBtn", "new", menu.mcNew);
    AddButton(bar, "OpenBtn", "open", menu.mcOpen);
    AddButton(bar, "SaveBtn", "save", menu.mcSave);
    bar->addSeparator();
    AddButton(bar, "PrintBtn", "print")->setEnabled(false); // no command: the menu asks which text to print
    bar->addSeparator();
    AddButton(bar, "UndoBtn", "undo", menu.mcUndoCmd);
    AddButton(bar, "RedoBtn", "redo", menu.mcRedoCmd);
    bar->addSeparator();
    AddButton(bar, "CutBtn", "cut", menu.mcCutCmd);
    AddButton(bar, "CopyBtn", "copy", menu.mcCopyCmd);
    AddButton(bar, "PasteBtn", "paste", menu.mcPasteCmd);
    AddButton(bar, "DeleteBtn", "delete", menu.mcDeleteCmd);
    bar->addSeparator();
    AddButton(bar, "CompBtn", "compile", menu.mcCompile, "Compile");
    AddButton(bar, "RunBtn", "run", menu.mcRun, "Run");
    AddButton(bar, "ResetBtn", "reset", menu.mcReset);
    bar->addSeparator();
    AddButton(bar, "HelpBtn", "help", menu.mcContents);
    return bar;
}

} // namespace vorlan
