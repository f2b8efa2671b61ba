#pragma once
// The radiation belts at the two screen edges. Each surges now and then: after its own
// interval of 5 to 10 s it plays its ten frames, 20 ms each, and draws a new interval.
#include <cstdint>

// Starts both belts at frame 1 with a surge just behind them and new intervals (left first,
// then right). Level set-up calls it while it sets the level's start values.
void ResetBelts(uint32_t now);

// Steps both belts' surges and draws them, unless KillRad has switched them off.
void UpdateBelts();
