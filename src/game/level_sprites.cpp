#include "game/level_sprites.h"

#include "game/records.h"
#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"

std::unique_ptr<Sprite> CreateLevelSprite(const char* name) {
    const CataloguePicture* picture = LevelPicture(name, Cheats.altSprites != 0);
    if (picture == nullptr) {
        return nullptr;
    }
    return std::make_unique<Sprite>(picture->frameWidth, picture->frameHeight, picture->columns,
                                    picture->rows, backBuffer, picture->name, picture->colorKey);
}
