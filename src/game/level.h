#pragma once
// Everything one level owns, from its set-up to its clean-up, in one value: its pictures,
// its object tables, its HUD indicators, the starfield and the booster exhaust. Each object
// is held by its owning pointer or as a value, so emptying the level frees every one of
// them; the level's sounds are the sound catalogue's own struct (audio/sound_catalogue.h),
// freed with it. The design's names (shipSprite, largeDebris, damageIndicator, starfield,
// ...) stay, as references into the level, declared where each part is.
//
// Threads: the game thread makes a level while the front end and the audio thread are
// parked (the set-up), plays it, and frees it under the back buffer's lock before it says
// it is idle. The front end touches a level only under that lock (the booster sound from
// the keyboard, the sound switch of the pause screen, the timers a pause's end moves), and
// the audio thread only the level's music, through the sound manager's list.
#include <memory>

#include "game/effects/particles.h"
#include "game/hud/hud.h"
#include "game/level_sprites.h"
#include "game/obstacles/obstacle_tables.h"
#include "game/powerups/powerup_tables.h"
#include "game/starfield.h"

struct Level {
    LevelSprites sprites;
    ObstacleTables obstacles;
    PowerupTables powerups;
    HudIndicators hud;
    std::unique_ptr<Starfield> starfield;
    std::unique_ptr<ParticleStream> boosterFlame;
};

// The level's clean-up: the level emptied at once (nothing is held any more) and its
// sounds freed. Nothing of it may be in use: the game thread calls it under the back
// buffer's lock.
void FreeLevel();
