#pragma once
// Black holes: 140 x 140, turning on the spot. Each pulls the craft toward its centre
// while the craft is within 200 pixels on both axes, and catches it within 20.
#include <array>
#include <cstdint>

struct BlackHole {
    int32_t x = 0;  // top-left corner, world
    int32_t y = 0;
    int32_t column = 1;  // frame in blackHoleSprite: rows 1-6 of 8 frames, row 7 of 3
    int32_t row = 1;
    int32_t spin = 0;  // 1: frames run forward, 0: backward
};

constexpr int kBlackHoles = 25;

extern std::array<BlackHole, kBlackHoles>& blackHoles;

// The black holes the level uses: the first LevelParams.blackHoles.
int BlackHolesInUse();

// Places the black holes apart from each other and from the supernovas (place those
// first); a hole that finds no room in 20 tries stays at its last try, frame (1, 1).
void PlaceBlackHoles();

// The set-up's step: the black hole picture, then the holes (after the supernovas).
void LoadBlackHoles();

// One frame of a hole's turn, in its spin direction.
void StepBlackHoleFrame(BlackHole& hole);

// Turns every 50 ms, draws, and pulls the craft unless Freeze Time, Power Descent or
// Gravity Control is in effect.
void UpdateBlackHoles();

// The pull of every hole in use on the craft's speeds; capture within 20 pixels.
void ApplyBlackHolePull();
