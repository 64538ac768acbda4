#include "environment/tool_bar.h"

#include "environment/main_menu.h"

#include <QToolBar>
#include <QToolButton>

namespace vorlan {
namespace {

constexpr QSize ButtonSize(25, 25);
constexpr QSize IconSize(20, 20);

QToolButton* AddButton(QToolBar* bar, const char* name, const QString& icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(icon);
    button->setIcon(QIcon(":/icons/" + icon + ".svg"));
    button->setIconSize(IconSize);
    button->setFixedSize(ButtonSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

void AddButton(QToolBar* bar, const char* name, const QString& icon, QAction* command,
               const QString& hint = {}) {
    QToolButton* button = AddButton(bar, name, icon);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, button, &QWidget::setEnabled);
    QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
}

} // namespace

QToolBar* MakeToolBar(const MainMenu& menu, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName("ToolBar1");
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
