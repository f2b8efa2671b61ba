#pragma once
// Meteors: heads with a long tail that fall fast and straight from far above the level.
// Any touch destroys the meteor; without the shield it costs 15 hull. A destroyed meteor
// starts over above the level once its explosion has played.
#include <cstdint>

#include "game/obstacles/debris_motion.h"

class Sprite;

class Meteor {
public:
    Meteor(Sprite* headSprite, Sprite* tailSprite);

    // Draws the tail, then the head, and falls unless time is frozen.
    void Update();
    // Starts again somewhere above the level, as new.
    void Reset();
    void Destroy();

    int32_t headColumn = 1;
    int32_t headRow = 1;
    int32_t tailColumn = 1;
    int32_t tailRow = 1;
    int32_t spinForward = 1;  // 1 forward, 0 backward
    float x = 0;
    float y = 0;
    float vy = 0;
    int32_t alive = 1;
    int32_t exploding = 0;
    Sprite* headSprite = nullptr;
    Sprite* tailSprite = nullptr;
};

extern DebrisTable<Meteor>& meteors;

// The tail frame that goes with a head frame: both run through 48 frames together.
void MatchMeteorTail(Meteor& meteor);

// The set-up's step: the head, tail and explosion pictures, then LevelParams.meteors
// meteors, each on a random start frame (the tail's to match).
void LoadMeteors();

// Slots 0 to 99: start over 785 below the planet surface, fall, draw, test against the
// craft, spin every 20 ms.
void UpdateMeteors();

// The craft bounces off the meteor in slot i.
void BounceOffMeteor(int i);
