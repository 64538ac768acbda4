// One life of the application, from its start to Exit, in the hands of a user who does things at random.
// The user leans towards what leads somewhere, or most of a walk would be spent on an empty editor.
#pragma once

#include "walk/hands.h"
#include "walk/playground.h"
#include "walk/rules.h"

namespace vorlan::test {

class Sitting {
public:
    Sitting(Dice& dice, Journal& journal, Playground& playground);

    /// Does one thing, lets the windows paint, and checks the rules.
    void Step();
    bool HasExited() const { return exited_; }

private:
    using Move = void (Sitting::*)();
    Move ChooseMove();

    void ChooseCommand();
    void UseMainWindow() { hands_.Use(window_); }
    void ClickSourceLine();
    void ClickErrorPane();
    void UseOtherWindow();
    void CloseWindow();
    void AnswerDialog();
    void SaveOrLoadCharts();
    void RemoveTemporaryFolder();
    void ChooseCommandOnFullDisk();

    void Choose(QAction& item);
    int WeightOf(const QAction& item) const;
    QList<QWidget*> OtherWindows() const;
    QList<QWidget*> OpenDialogs() const;
    void KeepToPlayground();
    void NoteRun();

    Dice& dice_;
    Journal& journal_;
    Playground& playground_;
    Hands hands_;
    Application application_;
    TVorlan& window_;
    const Session& session_;
    QWidget& chartDialog_;
    Rules rules_;
    double clock_ = 0;
    bool exited_ = false;
};

} // namespace vorlan::test
