#pragma once
// The front end's pictures: every catalogue picture the front end holds gets a sprite when
// the front end starts, cut as the catalogue says and drawing on the back buffer, and
// keeps it until the front end ends. The widgets and screens find them by name.
#include "render/sprite.h"

void LoadFrontEndSprites();
// The pointer ("CURSOR") and its hot spot ("CURSOR_POINT") go before the widgets; the hot
// spot is taken from the hit test first.
void FreePointerSprites();
// Every other front-end sprite.
void FreeFrontEndSprites();

// The sprite of a front-end picture; null when there is none (not loaded yet, freed, or
// not a picture of the front end's).
Sprite* FrontEndSprite(const char* name);
