#pragma once
// Every picture the game loads, by resource name (the table of render/picture_table.h): the
// frame size, the frame grid and the colour key its sprite is made with, and who holds that
// sprite. The drawing and contact code of the game relies on these sizes and keys; the
// pictures are drawn to fit them.
#include <cstddef>
#include <cstdint>

#include "render/picture_table.h"
#include "render/sprite.h"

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
