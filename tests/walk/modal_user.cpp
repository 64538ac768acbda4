/*
 * Plays the user where a dialog or pop-up would block the walk in an event loop of its own. An
 * event filter on the application sees such a window being shown and queues a call of Answer(),
 * which then runs inside that window's loop and picks a reply by the window's type. Apart from a
 * plain accept, replies are noted in the journal before they are given, so that a crash they cause
 * can be explained. The object needs an existing QApplication and has to live as long as the walk.
 */
#include "walk/modal_user.h"

#include "support/qt/widget_access.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace vorlan::test {
namespace {

/// Without what varies: paths, quoted input, numbers and further lines.
QString Gist(const QString& text) {
    static const QRegularExpression varying(R"(\n.*|/\S+|'.*'|-?\d[\d.e+]*)",
                                            QRegularExpression::DotMatchesEverythingOption);
    constexpr int Longest = 70;
    return QString(text).replace(varying, "_").left(Longest);
}

/// An exception of the standard library is a fault of the program, even when it ends up in a box.
bool IsLibraryMessage(const QString& text) {
    static const QRegularExpression library("::|filesystem error|Out of memory|bad[_ ]|^sto[id]$");
    return text.contains(library);
}

} // namespace

ModalUser::ModalUser(Dice& dice, Journal& journal, Playground& playground)
    : dice_(dice), journal_(journal), playground_(playground) {
    // The answers below work on Qt's own widgets, such as the field fileNameEdit, which a native
    // dialog would not offer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::instance()->installEventFilter(this);
}

bool ModalUser::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous show comes from the window system, for a window that the program had shown
    // before.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // An answer given right here would close the window while it is still being shown. The timer
    // waits for the event loop, and as the window is its context, the call is dropped if the
    // window is destroyed first.
    if (qobject_cast<QDialog*>(window) || window->windowType() == Qt::Popup)
        QTimer::singleShot(0, window, [this, window] { Answer(*window); });
    return false;
}

void ModalUser::Answer(QWidget& window) {
    if (!window.isVisible())
        return;
    // Boxes are taken before the dice can cancel, so that their text is searched for library
    // messages.
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        return AnswerBox(*box);
    auto* dialog = qobject_cast<QDialog*>(&window);
    if (!dialog)
        return ChooseFromPopup(window);

    // Painted at once, because the answer may close the dialog before a paint event arrives.
    window.repaint();
    if (dice_.OneIn(10)) {
        journal_.Note("cancel " + window.objectName());
        dialog->reject();
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        ChooseFile(*files);
    } else if (auto* fonts = qobject_cast<QFontDialog*>(dialog)) {
        ChooseFont(*fonts);
    } else if (auto* printing = qobject_cast<QPrintDialog*>(dialog)) {
        PrintToFile(*printing);
    } else if (window.objectName() == "InputBox") {
        AnswerInput(*dialog);
    } else {
        dialog->accept();
    }
}

void ModalUser::AnswerBox(QMessageBox& box) {
    QAbstractButton* button = dice_.Pick(box.buttons());
    journal_.Note("box " + Gist(box.text()), button->text());
    if (IsLibraryMessage(box.text()))
        journal_.Fail("a box says " + box.text());
    button->click();
}

void ModalUser::AnswerInput(QDialog& box) {
    const QString text = playground_.Number();
    journal_.Note("answer " + box.windowTitle(), text);
    box.findChild<QLineEdit*>()->setText(text);
    box.accept();
}

void ModalUser::ChooseFile(QFileDialog& dialog) {
    const bool forInput = dialog.nameFilters().constFirst().startsWith("Input");
    const QString path = dialog.acceptMode() == QFileDialog::AcceptSave ? playground_.FileToWrite()
                         : forInput                                     ? playground_.InputToLoad()
                                                                        : playground_.SourceToOpen();
    journal_.Note("answer " + dialog.objectName(), QFileInfo(path).fileName());
    dialog.selectNameFilter(dice_.Pick(dialog.nameFilters()));
    Child<QLineEdit>(dialog, "fileNameEdit").setText(path);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's version still runs.
    static_cast<QDialog&>(dialog).accept();
    // The file dialog stays open when it refuses a name, such as that of a missing file, and would
    // then hold up the walk.
    if (dialog.isVisible())
        dialog.reject();
}

void ModalUser::ChooseFont(QFontDialog& dialog) {
    QFont font = dialog.currentFont();
    font.setPointSize(dice_.Pick({6, 10, 12, 12, 72}));
    journal_.Note("answer " + dialog.objectName(), font.toString());
    dialog.setCurrentFont(font);
    dialog.accept();
}

// The dialog's own accept() would turn the job over to the printer that it shows.
void ModalUser::PrintToFile(QPrintDialog& dialog) {
    const QString path = playground_.FileToWrite() + ".pdf";
    journal_.Note("answer " + dialog.objectName(), QFileInfo(path).fileName());
    dialog.printer()->setOutputFileName(path);
    dialog.done(QDialog::Accepted);
}

void ModalUser::ChooseFromPopup(QWidget& popup) {
    journal_.Note(QString("pop-up ") + popup.metaObject()->className());
    QWidget* keyboard = popup.focusWidget() ? popup.focusWidget() : &popup;
    for (int presses = dice_.Between(0, 8); presses > 0; --presses)
        QTest::keyClick(keyboard, Qt::Key_Down);
    // Just the press, as it may already close the pop-up and leave nothing to receive the release.
    QTest::keyPress(keyboard, Qt::Key_Return);
    // Return may open a submenu or choose nothing, so what is still open is closed, the topmost
    // first.
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
}

} // namespace vorlan::test
