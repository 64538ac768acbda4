/*
 * Gives the derived dialogs their buttons and turns the ways of leaving them into two signals. OK
 * only emits OkPressed, and closing is left to the handler, while Cancel and Escape close the
 * window and then emit Cancelled. A derived constructor builds its fields first and hands them to
 * Arrange.
 */
#include "environment/dialogs/ok_cancel_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlan {

void OkCancelDialog::Arrange(QLayout* fields, const char* okName, const char* cancelName) {
    constexpr int RoomForCaption = 280;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setObjectName(okName);
    SetDefaultButton(okButton);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(cancelName);
    connect(buttons, &QDialogButtonBox::accepted, this, &OkCancelDialog::OkPressed);
    connect(buttons, &QDialogButtonBox::rejected, this, &OkCancelDialog::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addStrut(RoomForCaption);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void OkCancelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        Cancel();
    else
        ToolWindow::keyPressEvent(event);
}

void OkCancelDialog::closeEvent(QCloseEvent* event) {
    // A close that comes from the window system is spontaneous, one made by close() is not.
    // Without this test Cancel() would emit Cancelled twice, and a handler that closes the dialog
    // after OK would report a cancellation.
    const bool byUser = event->spontaneous();
    ToolWindow::closeEvent(event);
    if (byUser)
        emit Cancelled();
}

void OkCancelDialog::Cancel() {
    close();
    emit Cancelled();
}

} // namespace vorlan
