// The base of the small modeless dialogs: some fields above an OK and a Cancel button.
#pragma once

#include "widgets/tool_window.h"

namespace vorlan {

class OkCancelDialog : public ToolWindow {
    Q_OBJECT

public:
    using ToolWindow::ToolWindow;

signals:
    /// OK or Enter. The dialog stays open until the handler has accepted the input and closes it.
    void OkPressed();
    /// Cancel, Escape or the window manager has closed the dialog.
    void Cancelled();

protected:
    /// Lays the dialog out, with buttons of the given object names below the fields.
    void Arrange(QLayout* fields, const char* okName, const char* cancelName);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cancel();
};

/// The options of a dialog that is left through its buttons only.
inline constexpr WindowOptions CentredWithoutCloseBox{.closeBox = false, .placement = Placement::centred};

} // namespace vorlan
