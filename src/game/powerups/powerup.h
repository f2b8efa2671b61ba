#pragma once
// A powerup the craft holds until the player presses the Activate Powerup key. The craft
// holds one at a time; its icon shows at the top of the screen while it is held.
#include <cstdint>

class Powerup {
public:
    // Draws the pickup while it floats on the field, and runs the effect's timer.
    virtual void Update() = 0;
    // The kind's picture at the top of the screen while the icon is to be shown.
    virtual void DrawIcon() = 0;
    // Taken by the craft: off the field, icon on.
    virtual void PickUp() = 0;
    // Starts the effect; only the first call counts, however long the key is held.
    virtual void Activate() = 0;
    // Moves the running effect's start forward by the length of a pause.
    virtual void ShiftTimer(uint32_t elapsed) = 0;
    virtual ~Powerup() = default;
};

// Where the held powerup's icon is drawn.
constexpr int32_t kPowerupIconX = 303;
constexpr int32_t kPowerupIconY = 1;
