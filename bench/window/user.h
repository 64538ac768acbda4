// Works the whole environment through its menus, and times what a user waits for: an action counts as done
// only when its result is on the screen.
#pragma once

#include "app/application.h"
#include "support/folders.h"
#include "support/qt/box_log.h"
#include "workloads.h"

#include <functional>

namespace vorlan::bench {

/// Every operation raises Error if the environment refuses it, or complains in a box.
class User {
public:
    User();

    TVorlan& MainWindow() { return application_.MainWindow(); }
    /// One of the other windows, by its object name.
    QWidget& Window(const char* name);
    const Session& CurrentSession() const { return application_.CurrentSession(); }

    bool CanChoose(const char* item);
    void Choose(const char* item);
    /// Chooses the item, types into the fields of the dialog that it opens, and presses OK.
    void ChooseWith(const char* item, const char* dialog, const QStringList& values);

    void Write(const std::string& source);
    void Compile(const std::string& source);
    /// Sets or clears the breakpoint on that line.
    void ClickLine(int line);
    /// Raises Error unless the last line of the output form is the workload's answer.
    void CheckAnswer(const Workload& workload);

    /// The time from the start of the action until the window has been painted, and nothing is left to do.
    double SecondsToShow(QWidget& window, const std::function<void()>& action);

private:
    void RefuseComplaints();

    test::ScratchFolder folder_;
    test::BoxLog boxes_;
    Application application_;
};

} // namespace vorlan::bench
