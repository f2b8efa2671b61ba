#pragma once
// The stars behind every tick: 500 points that scroll up with the view at their own
// speed, a faster one brighter, wrapping from the top edge to the bottom.
#include <cstdint>
#include <memory>

#include "platform/surface.h"

constexpr int kStarCount = 500;

struct Star {
    float speed;  // 0.2 to 1.0: the share of the view's scroll the star moves
    float x;      // 0 to 800
    float y;      // 0 to 600
};

class Starfield {
public:
    // Draws the stars' places and speeds with the game's random numbers.
    Starfield();

    // Moves the stars by the view's scroll since the last update and plots them on
    // `target`. When the surface cannot be locked nothing is drawn, and the scroll counts
    // again at the next update.
    void Update(float descent, platform::Surface* target);

    Star stars[kStarCount];
    uint16_t colors[kStarCount];
    float previousDescent = 0.0f;
};

// The level's starfield, made by level set-up and deleted with the rest of the level.
extern std::unique_ptr<Starfield>& starfield;

// The per-tick step: the level's starfield on the back buffer at Ship.descent.
void UpdateStarfield();
