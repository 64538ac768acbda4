#include "environment/editor/edit_commands.h"

#include "environment/editor/source_editor.h"
#include "environment/main_menu.h"
#include "widgets/form_style.h"

#include <QFontDialog>

#include <functional>

namespace vorlan {
namespace {

void DeleteSelection(SourceEditor& editor) {
    editor.textCursor().removeSelectedText();
}

/// The dialog knows only installed families, and another may stand in for the one that was asked for.
QFont ShownFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setFamily(widget.fontInfo().family());
    return font;
}

void ChooseFont(SourceEditor& editor) {
    QFontDialog dialog(ShownFont(editor), editor.window());
    dialog.setObjectName("FontDialog1");
    CutToScreen(dialog);
    if (dialog.exec() == QDialog::Accepted)
        editor.setFont(dialog.selectedFont());
    editor.setFocus();
}

} // namespace

void ConnectEditCommands(MainMenu& menu, SourceEditor& editor) {
    // The tool buttons stay on while the editor is read-only, and Qt would undo and delete even then.
    const auto connectChange = [&](QAction* item, QAction* button,
                                   const std::function<void(SourceEditor&)>& change) {
        for (QAction* action : {item, button}) {
            menu.On(action, [&editor, change] {
                if (!editor.isReadOnly())
                    change(editor);
            });
        }
    };
    connectChange(menu.mcUndo, menu.mcUndoCmd, &SourceEditor::undo);
    connectChange(menu.mcRedo, menu.mcRedoCmd, &SourceEditor::redo);
    connectChange(menu.mcCut, menu.mcCutCmd, &SourceEditor::cut);
    connectChange(menu.mcPaste, menu.mcPasteCmd, &SourceEditor::paste);
    connectChange(menu.mcDelete, menu.mcDeleteCmd, DeleteSelection);

    for (QAction* action : {menu.mcCopy, menu.mcCopyCmd})
        menu.On(action, [&editor] { editor.copy(); });
    menu.On(menu.mcSelectAll, [&editor] { editor.selectAll(); });
    menu.On(menu.mcFont, [&editor] { ChooseFont(editor); });
}

} // namespace vorlan
