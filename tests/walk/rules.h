// What must hold after every step of a walk.
#pragma once

#include "app/application.h"
#include "walk/journal.h"

namespace vorlan::test {

class Rules : public QObject {
public:
    Rules(Application& application, const Journal& journal);

    /// Fails the walk when a rule has been broken since the last call.
    void Check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NoteEdit() { edited_ = edited_ || !editor_.isReadOnly(); }
    void CheckText();
    void CheckCommandState() const;
    void CheckMarks() const;
    void CheckBreakpoints() const;
    bool IsShowing(const char* dialog) const;

    const Journal& journal_;
    const Session& session_;
    TVorlan& window_;
    const MainMenu& menu_;
    SourceEditor& editor_;
    QString text_;
    bool edited_ = false;
};

} // namespace vorlan::test
