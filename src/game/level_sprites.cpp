/*
 * Makes an owned back-buffer sprite from a picture name, reading the alternative-picture cheat
 * afresh on every call.
 */
#include "game/level_sprites.h"

#include "game/records.h"
#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"

std::unique_ptr<Sprite> CreateLevelSprite(const char* name) {
    return std::unique_ptr<Sprite>(
        CreateCatalogueSprite(LevelPicture(name, Cheats.altSprites != 0), backBuffer));
}
