/*
 * Entry points that fill whichever Catalogue the caller passes, so a caller can load just the
 * families it needs.
 */
#pragma once
// Each family of pictures adds its recipes to the catalogue.
#include "picture.h"

void AddCraftPictures(Catalogue& catalogue);
void AddDebrisPictures(Catalogue& catalogue);
void AddExplosionPictures(Catalogue& catalogue);
void AddHazardPictures(Catalogue& catalogue);
void AddNovaPictures(Catalogue& catalogue);
void AddPlanetPictures(Catalogue& catalogue);
void AddFontPictures(Catalogue& catalogue);
void AddTextFontPictures(Catalogue& catalogue);
void AddHudPictures(Catalogue& catalogue);
void AddPowerupPictures(Catalogue& catalogue);
void AddScreenPictures(Catalogue& catalogue);
void AddAltCraftPictures(Catalogue& catalogue);
void AddFrontEndWidgetPictures(Catalogue& catalogue);
void AddFrontEndMenuPictures(Catalogue& catalogue);
// The help panel draws from a private catalogue of the craft, planet, text font, font and HUD
// families; renaming a picture it uses there makes its lookup throw.
void AddFrontEndHelpPictures(Catalogue& catalogue);
