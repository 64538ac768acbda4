// What every command works with. Dialogs can stay open for long, so a command may come in any state of the
// session and with any arguments; when it cannot act, it does nothing or raises a Refusal.
#pragma once

#include "compiler/output_text.h"
#include "simulator/debugger/refusal.h"
#include "simulator/host.h"
#include "simulator/session.h"

namespace vorlan {

struct CommandContext {
    Session& session;
    OutputText& output;
    const Host& host;
};

} // namespace vorlan
