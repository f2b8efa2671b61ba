#pragma once
// The one contact test of the game: pixel-exact, on what two sprites drew last.
#include "render/sprite.h"

// 1 when some screen pixel was covered by an opaque pixel of both sprites' last draws
// (their drawn rectangles and current frames), else 0. Nothing collides while the window
// is minimised, nor with a missing or never-drawn sprite. Both sheets are locked for the
// scan, which stops at the first hit.
int SpritesCollide(const Sprite* a, const Sprite* b);
