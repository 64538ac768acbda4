// The main window: menus, tool bar, source editor, error pane and status bar. It lays them out and knows
// no command; the command classes work through it.
#pragma once

#include "environment/editor/error_pane.h"
#include "environment/editor/source_editor.h"
#include "environment/main_menu.h"

#include <QMainWindow>

class QLabel;
class QSplitter;

namespace vorlan {

inline constexpr char ApplicationTitle[] = "Vorlan";

class TVorlan : public QMainWindow {
    Q_OBJECT

public:
    explicit TVorlan(const Session& session);

    MainMenu& Menu() { return menu_; }
    SourceEditor& Editor() { return *editor_; }

    void ShowFileName(const QString& name);
    /// Makes this the active window, with the keyboard in the editor.
    void FocusEditor();

    void ShowNoErrors();
    void ShowErrorListing(const QString& listing);
    void HideErrorPane();

signals:
    /// The window never closes by itself.
    void CloseRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeCentre();
    QWidget* MakeStatusBar();
    void ShowErrorPane(const QString& text, Qt::CursorShape pointer);
    void ShowCaretPosition();

    MainMenu menu_;
    SourceEditor* editor_;
    ErrorPane* errorPane_;
    QSplitter* splitter_;
    QLabel* caretPanel_;
    QLabel* hintPanel_;
};

} // namespace vorlan
