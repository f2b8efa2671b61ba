/*
 * Looks pictures up by name in one table and makes sprites from the entries found. With the
 * alternative set on, a level's name first goes through a second table of replacements and then
 * through the same search; a null result passes through sprite creation as null. The pointers
 * handed out point into the table, so callers do not free them.
 */
#include "render/bitmap_catalogue.h"

#include <cstring>

namespace {

// The usual level picture and the alternative set's picture loaded in its place.
struct Alternative {
    const char* usual;
    const char* alternative;
};

constexpr Alternative kAlternatives[] = {
    {"SHIP", "ALTCRAFT"},
    {"SHIPLANDING", "ALTCRAFTLANDING"},
    {"SHIPSHIELD", "ALTCRAFTSHIELD"},
    {"SHIELDLANDING", "ALTCRAFTSHIELD"},
    {"LARGEDEBRIS", "ALTCRAFTLD"},
    {"MEDIUMDEBRIS", "ALTCRAFTMD"},
    {"SMALLDEBRIS", "ALTCRAFTSD"},
    {"METEOR", "ALTCRAFTMETEOR"},
};

}  // namespace

const CataloguePicture* CataloguePictures(size_t* count) {
    *count = sizeof kCataloguePictures / sizeof kCataloguePictures[0];
    return kCataloguePictures;
}

const CataloguePicture* FindCataloguePicture(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const CataloguePicture& picture : kCataloguePictures) {
        if (std::strcmp(picture.name, name) == 0) {
            return &picture;
        }
    }
    return nullptr;
}

const CataloguePicture* LevelPicture(const char* name, bool altSprites) {
    if (altSprites && name != nullptr) {
        // A match returns at once, even when its alternative is not in the catalogue: the result
        // is then null, not the usual picture.
        for (const Alternative& pair : kAlternatives) {
            if (std::strcmp(pair.usual, name) == 0) {
                return FindCataloguePicture(pair.alternative);
            }
        }
    }
    return FindCataloguePicture(name);
}

Sprite* CreateCatalogueSprite(const CataloguePicture* picture, platform::Surface* target) {
    if (picture == nullptr) {
        return nullptr;
    }
    return new Sprite(picture->frameWidth, picture->frameHeight, picture->columns, picture->rows,
                      target, picture->name, picture->colorKey);
}
