// Asks for the arguments of a command, stores them in the command block and dispatches it.
//
// The dialogs are modeless, so OK and Cancel act on the code that is in force when they are pressed. That may
// be a later command's, and the run or the whole program may have gone in the meantime.
#pragma once

#include "environment/dialogs/range_dialog.h"
#include "environment/dialogs/value_dialog.h"
#include "environment/dialogs/variable_dialog.h"
#include "simulator/command_block.h"

namespace vorlan {

class Dispatcher;
class MainMenu;
struct Session;

class ArgumentDialogs : public QObject {
    Q_OBJECT

public:
    ArgumentDialogs(Session& session, Dispatcher& dispatcher, MainMenu& menu, QWidget* mainWindow);

    // Each stores the code and shows a dialog.
    void AskNumber(Command code, const QString& caption, const QString& prompt);
    void AskStepProcess();
    void AskVariable(Command code, const QString& caption);
    void AskRange(Command code);

signals:
    /// The range dialog was cancelled with this code in force.
    void RangeCancelled(vorlan::Command code);

private:
    void SetupRange();

    void ValueOkClick();
    void VariableOkClick();
    void RangeOkClick();
    void RangeCancelClick();
    void AcceptMemoryRange();
    Range ShownRange() const;
    void DispatchCodeInForce();

    void SettleProfileMark();
    void SettleMemoryMark();

    Session& session_;
    CommandBlock& command_;
    Dispatcher& dispatcher_;
    MainMenu& menu_;
    QWidget* mainWindow_;
    TValueFm valueDialog_;
    TInVar variableDialog_;
    TRangeFm rangeDialog_;
};

} // namespace vorlan
