#pragma once
// Every picture the game loads, by resource name: the frame size, the frame grid and the
// colour key its sprite is made with, and who holds that sprite. The drawing and contact
// code of the game relies on these sizes and keys; the pictures are made to fit them.
#include <cstddef>
#include <cstdint>

#include "render/sprite.h"

// Who loads a picture (a picture loaded in two places carries both).
enum PictureOwner : uint8_t {
    kOwnerStartUp = 1 << 0,   // loaded once at start-up, kept until shutdown
    kOwnerLevel = 1 << 1,     // loaded by level set-up, deleted when the level ends
    kOwnerAltSet = 1 << 2,    // the level's alternative craft set (the third cheat code)
    kOwnerHud = 1 << 3,       // the HUD indicators' own sprites
    kOwnerFrontEnd = 1 << 4,  // loaded by the front end, kept until shutdown
    kOwnerWindow = 1 << 5,    // the window's icon
};

struct CataloguePicture {
    const char* name;
    int32_t frameWidth;
    int32_t frameHeight;
    int32_t columns;
    int32_t rows;
    uint16_t colorKey;
    uint8_t owners;  // PictureOwner bits

    int32_t SheetWidth() const { return frameWidth * columns; }
    int32_t SheetHeight() const { return frameHeight * rows; }
};

// Every picture, the icon "TSICON" last; *count receives their number.
const CataloguePicture* CataloguePictures(size_t* count);

// The picture of that name (exact, case-sensitive), or null.
const CataloguePicture* FindCataloguePicture(const char* name);

// The picture level set-up loads for `name`: with the alternative set on, the craft, its
// shields, the three debris and the meteor come from the "ALTCRAFT" pictures ("SHIPSHIELD"
// and "SHIELDLANDING" both from "ALTCRAFTSHIELD", 1x1); otherwise, and for every other
// name, the picture itself. Null for a name not in the catalogue.
const CataloguePicture* LevelPicture(const char* name, bool altSprites);

// A new sprite of that picture as the catalogue cuts it (frame size, grid, key), drawing
// on `target`; the caller owns it. Null for a null picture, so it takes what the two
// look-ups above return: CreateCatalogueSprite(LevelPicture(name, alt), backBuffer).
Sprite* CreateCatalogueSprite(const CataloguePicture* picture, platform::Surface* target);
