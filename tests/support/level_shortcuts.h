#pragma once
// Shortcuts a scenario takes through a level to what it looks at: a level with nothing in
// it, and the craft put down at rest on the ground.

namespace level_shortcuts {

// The level made empty: no obstacle, storm or powerup is set up. Between the briefing and
// the set-up.
void ClearObstacles();

// The craft at rest on the ground with the view at the bottom of the world: the next tick
// lands it. Between frames.
void SetDownAtRest();

}  // namespace level_shortcuts
