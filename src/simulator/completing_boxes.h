// The boxes that a running program shows. One can stay open for long, and the user may look at the run's
// files meanwhile.
#pragma once

#include "compiler/user_interface.h"
#include "simulator/session.h"

namespace vorlan {

/// Writes out what the run has buffered, and then shows the box.
class CompletingBoxes : public Boxes {
public:
    CompletingBoxes(Session& session, Boxes& boxes) : session_(session), boxes_(boxes) {}

    void ShowBox(BoxKind kind, const std::string& text) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt) override;

private:
    Session& session_;
    Boxes& boxes_;
};

} // namespace vorlan
