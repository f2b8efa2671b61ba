#pragma once
// Deadmines: still mines in staggered fields of 3 columns and 3 to 5 rows. Touching one
// blows it up and throws the craft back the way it came at double speed; without the
// shield it also costs 25 hull.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Sprite;

class Deadmine {
public:
    Deadmine(Sprite* sprite, int32_t x, int32_t y);

    void Draw();
    // Blows up: gone for the level once its explosion has played.
    void Destroy();

    int32_t column = 1;  // explosion frame in mdExplodeSprite; (1, 1) until it explodes
    int32_t row = 1;
    int32_t x = 0;  // top-left corner of the 41 x 44 mine, world
    int32_t y = 0;
    int32_t alive = 1;
    int32_t exploding = 0;
    Sprite* sprite = nullptr;
};

struct DeadmineField {
    std::vector<std::unique_ptr<Deadmine>> mines;  // row by row
    int32_t zone[4] = {0, 0, 0, 0};                // left, top, right, bottom: the keep-out area
    int32_t count = -1;                            // -1: not in the level
};

constexpr int kDeadmineFields = 10;

extern std::array<DeadmineField, kDeadmineFields>& deadmineFields;

// Lays out LevelParams.deadmineFields fields; one that finds no free place in ten tries
// is left out.
void PlaceDeadmineFields();

// The set-up's step: the mine picture, then the fields.
void LoadDeadmines();

// Every alive mine of every field in use: draw, and test against the craft on screen.
void UpdateDeadmines();

// The blast's throw: the craft reverses on both axes, the component it now moves with
// doubled, but cut back to 6 minus the other when it would exceed it by more than 8.
void MineBlastBounce();
