/*
 * Places the surface sprite by the descent: once descent equals depth, top is kScreenHeight minus
 * the sprite's height.
 */
#include "game/planet_surface.h"

#include <cstdint>

#include "game/level_sprites.h"
#include "game/records.h"
#include "game/view.h"

void DrawPlanetSurface() {
    if (planetscapeSprite == nullptr) {
        return;
    }
    int32_t top = LevelState.depth - LevelParams.planetscapeHeight + kScreenHeight -
                  static_cast<int32_t>(Ship.descent);
    planetscapeSprite->Draw(0, top);
}
