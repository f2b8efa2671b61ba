#pragma once
// Large debris: 90 x 90 rocks that drift slowly and bounce off the screen edges. A hit
// without the shield costs 20 hull (at most once per 200 ms) and bounces the craft; the
// shield destroys the piece.
#include <cstdint>

#include "game/obstacles/debris_motion.h"

class Sprite;

class LargeDebris {
public:
    explicit LargeDebris(Sprite* sprite);

    void Update();
    void MoveLeft();
    void MoveRight();
    void MoveDown();
    bool IsMovingRight() const { return vx > 0.0f; }
    void Destroy();

    int32_t column = 1;
    int32_t row = 1;
    uint32_t lastHit = 0;  // the last unshielded hit on the craft
    float vx = 0;
    float vy = 0;
    float x = 0;
    float y = 0;
    int32_t alive = 1;
    int32_t exploding = 0;
    Sprite* sprite = nullptr;
    float prevX = 0;
    float prevY = 0;
};

extern DebrisTable<LargeDebris>& largeDebris;

// The set-up's step: the pictures of the pieces and of their explosion, then
// LevelParams.largeDebris pieces.
void LoadLargeDebris();

// Slots 0 to 99: recycle, move, draw, test against the craft on every second call, turn
// at the edges, spin every 30 ms.
void UpdateLargeDebris();

// The craft bounces off the piece in slot i.
void BounceOffLargeDebris(int i);
