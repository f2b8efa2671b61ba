/*
 * Draws the planet's picture, which rises one screen row for each whole pixel of descent.
 */
#include "game/planet_surface.h"

#include <cstdint>

#include "game/level_sprites.h"
#include "game/records.h"

void DrawPlanetSurface() {
    if (planetscapeSprite == nullptr) {
        return;
    }
    int32_t top =
        LevelState.depth - LevelParams.planetscapeHeight + 600 - static_cast<int32_t>(Ship.descent);
    planetscapeSprite->Draw(0, top);
}
