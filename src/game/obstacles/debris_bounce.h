#pragma once
// The craft meeting a large or medium debris piece, and bouncing off it. The bounce depends
// on the signs of the piece's speeds and of the craft's net speeds, and for some cases on
// whether the craft is above the piece: it swaps the craft's opposite speed components,
// turns the piece, or pushes the craft with the piece's speed.
#include <cstdint>

class OggSound;
class Sprite;

// `vx`, `vy` are the piece's speeds, changed in place; `pieceTop` is the top of the
// piece's last draw on the screen. Changes the Ship's four speed components.
void BounceCraftOffDebris(float& vx, float& vy, int32_t pieceTop);

// The contact tests of the large or medium piece in `slot`, drawn last with `sprite`.
// Without the shield, at most once per 200 ms since `lastHit`: `damage` off the hull, the
// hit flash and `bounce`(slot). With the shield: `bounce`(slot) only with shield bounce on
// and outside Power Descent, and `explosion` plays. Returns whether the shield destroyed
// the piece.
bool ShieldDestroysBouncingDebris(int slot, const Sprite* sprite, uint32_t lastHit, int32_t damage,
                                  void (*bounce)(int), OggSound* explosion);
