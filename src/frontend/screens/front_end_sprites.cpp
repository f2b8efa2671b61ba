/*
 * Keeps the front end's sprites in one list that owns them and finds them by name, entry by entry;
 * callers get plain pointers that stay good until the sprite is freed.
 */
#include "frontend/screens/front_end_sprites.h"

#include <cstring>
#include <memory>
#include <vector>

#include "frontend/widgets/hit_test.h"
#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"

namespace {

struct HeldSprite {
    const char* name;
    std::unique_ptr<Sprite> sprite;
};

std::vector<HeldSprite> sprites;

void Free(const char* name) {
    for (HeldSprite& held : sprites) {
        if (std::strcmp(held.name, name) == 0) {
            // The entry stays with a null sprite, so looking up the name now gives null.
            held.sprite.reset();
        }
    }
}

}  // namespace

// Adds to whatever the list already holds, so FreeFrontEndSprites must come before another load.
void LoadFrontEndSprites() {
    size_t count = 0;
    const CataloguePicture* pictures = CataloguePictures(&count);
    for (size_t i = 0; i < count; ++i) {
        if (pictures[i].owners & kOwnerFrontEnd) {
            sprites.push_back({pictures[i].name, std::unique_ptr<Sprite>(CreateCatalogueSprite(
                                                     &pictures[i], backBuffer))});
        }
    }
    cursorPointSprite = FrontEndSprite("CURSOR_POINT");
}

void FreePointerSprites() {
    cursorPointSprite = nullptr;
    Free("CURSOR_POINT");
    Free("CURSOR");
}

void FreeFrontEndSprites() {
    sprites.clear();
}

Sprite* FrontEndSprite(const char* name) {
    for (const HeldSprite& held : sprites) {
        if (std::strcmp(held.name, name) == 0) {
            return held.sprite.get();
        }
    }
    return nullptr;
}
