/*
 * Looks a HUD picture up by name and makes its sprite; the result is null if none was made.
 */
#include "game/hud/hud_sprite.h"

#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"

std::unique_ptr<Sprite> CreateHudSprite(const char* name) {
    std::unique_ptr<Sprite> sprite(CreateCatalogueSprite(FindCataloguePicture(name), backBuffer));
    if (sprite != nullptr) {
        sprite->SetFrame(1, 1);
    }
    return sprite;
}
