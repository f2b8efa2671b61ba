#pragma once
// Steps shared by the three debris kinds: putting a piece that fell far below the planet
// back out of view, drawing and moving a piece, turning it one frame, and the random
// speeds, heights and start frames they are born with.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

class Sprite;

// Each table holds 200 pieces, but only the first 100 slots ever move, draw or collide.
constexpr int kDebrisSlots = 200;
constexpr int kMovingDebrisSlots = 100;

// The shaft between the radiation belts: a piece turns back at its edges.
constexpr float kShaftLeft = 16.0f;
constexpr float kShaftRight = 784.0f;

// A table of one kind of debris (or of meteors); a slot without a piece is null.
template <typename Piece>
using DebrisTable = std::array<std::unique_ptr<Piece>, kDebrisSlots>;

// When trunc(y) has reached 600 below the planet surface, y moves to a random height above
// or below the view (x and the speeds stay). Returns whether it moved.
bool RecycleDebris(float& y);

// One tick of a piece: its frame drawn while it is above the screen bottom, then its speeds
// added to its place unless time is frozen.
void DrawAndMoveDebris(Sprite* sprite, int32_t column, int32_t row, float& x, float& y, float vx,
                       float vy);

// One frame of the 46-frame debris spin (rows 1-5 of 8 frames, row 6 of 6), forward when
// the piece moves right, backward otherwise.
void SpinDebrisFrame(int32_t& column, int32_t& row, bool movingRight);

// rand()/32768 * scale, drawn again until it is at least `floor`.
float DrawDebrisSpeed(float scale, float floor);

// RandomOneTo(depth - margin), drawn again until it is at least 400: a start below the
// first screen and `margin` or more above the planet surface.
float RandomDebrisHeight(int32_t margin);

// Negates v when a fresh rand() is even.
float RandomSign(float v);

// `magnitude` with the sign of `signSource`; a zero sign counts as positive.
float WithSignOf(float magnitude, float signSource);

// The random start frame level loading gives every debris piece: (1, 1) with the
// alternative picture set.
void RandomDebrisFrame(int32_t& column, int32_t& row);

// The set-up's pieces of a kind: the first `count` slots of the table (at most all of them)
// each given a new piece of `sprite` on its random start frame.
template <typename Piece>
void FillDebrisTable(DebrisTable<Piece>& table, int32_t count, Sprite* sprite) {
    for (int i = 0; i < std::clamp<int32_t>(count, 0, kDebrisSlots); ++i) {
        table[i] = std::make_unique<Piece>(sprite);
        RandomDebrisFrame(table[i]->column, table[i]->row);
    }
}
