// Answers whatever holds the walk up: boxes, file, font and print dialogs, and pop-up menus and lists.
#pragma once

#include "walk/journal.h"
#include "walk/playground.h"

#include <QObject>

class QDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;
class QPrintDialog;

namespace vorlan::test {

class ModalUser : public QObject {
public:
    ModalUser(Dice& dice, Journal& journal, Playground& playground);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QWidget& window);
    void AnswerBox(QMessageBox& box);
    void AnswerInput(QDialog& box);
    void ChooseFile(QFileDialog& dialog);
    void ChooseFont(QFontDialog& dialog);
    void PrintToFile(QPrintDialog& dialog);
    void ChooseFromPopup(QWidget& popup);

    Dice& dice_;
    Journal& journal_;
    Playground& playground_;
};

} // namespace vorlan::test
