#pragma once
// The HUD indicators' own pictures, each made as the picture catalogue cuts it.
#include <memory>

#include "render/sprite.h"

// A sprite of the catalogue's picture of that name, drawing on the back buffer, on its
// first frame.
std::unique_ptr<Sprite> CreateHudSprite(const char* name);
