// What a user does in a view once it is open: press its buttons, scroll it and drag its chart.
#pragma once

#include "window/user.h"

#include <vector>

namespace vorlan::bench {

/// Presses the named buttons, then scrolls and drags whatever the window offers, and all that on each of its
/// tabs. Gives the time of the slowest of these moves, or 0 if none was possible.
double SlowestMoveSeconds(User& user, QWidget& window, const std::vector<const char*>& buttons);

} // namespace vorlan::bench
