#pragma once
// The main thread while a replay is watched (tarsolan --replay FILE): the window's events,
// and the viewer's keys: Space pauses and goes on, Right and Left make it 2x, 4x, 8x faster
// or slower, Esc ends it; once it is over, any key ends it. Closing the window ends it too.
// The game's own keys do nothing: the recording holds them.
#include "persist/replay_file.h"

// Watches `replay` until the viewer ends it; the exit status (0).
int RunReplayWatch(const Replay& replay);
