#pragma once
// The craft bouncing off a large or medium debris piece. The reaction depends on the
// signs of the piece's speeds and of the craft's net speeds, and for some cases on whether
// the craft is above the piece: it swaps the craft's opposite speed components, turns the
// piece, or pushes the craft with the piece's speed.
#include <cstdint>

// `vx`, `vy` are the piece's speeds, changed in place; `pieceTop` is the top of the
// piece's last draw on the screen. Changes the Ship's four speed components.
void BounceCraftOffDebris(float& vx, float& vy, int32_t pieceTop);
