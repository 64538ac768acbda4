// The picture of a replay: each channel is a column of boxes, with arrows to the processes that just used it.
#pragma once

#include "views/channel_replay/channel_replay_model.h"
#include "widgets/drawing/figures.h"

namespace vorlan {

/// Nothing is drawn before the replay's first step, so the size is then zero.
QSize ColumnsSize(const ChannelReplay& replay);

/// Leaves out the columns and boxes outside the exposed rectangle: a queue can hold very many values.
Drawing DrawChannels(const ChannelReplay& replay, const QRect& exposed);

} // namespace vorlan
