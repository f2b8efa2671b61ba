#pragma once
// Photons: the turrets' shots, 28 x 28, flying straight at 2 pixels a tick. A photon that
// meets the craft costs 10 hull unless the shield is up, then stops and fades out.
#include <cstdint>

class Sprite;

class Photon {
public:
    Photon(Sprite* sprite, float x, float y, float vx, float vy);

    // Animates every 15 ms, moves (also while time is frozen) and draws.
    void Update();
    void Stop();

    int32_t column = 1;  // frame in photonSprite: rows 1-3 of 7 frames, row 4 of 3
    int32_t row = 1;
    float x = 0;  // top-left corner, world
    float y = 0;
    int32_t alive = 1;  // flying
    int32_t dying = 0;  // its fade-out is playing
    uint32_t frameTick = 0;
    float vx = 0;
    float vy = 0;
    Sprite* sprite = nullptr;
};

// Every photon of every turret in use: fly, draw, and test against the craft on screen.
void UpdatePhotons();
