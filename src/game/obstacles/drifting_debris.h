#pragma once
// What medium and small debris share: a piece that steers its speed back toward a cruise
// speed after every push, and that a space storm can catch and fling around for good.
#include <cstdint>

class Sprite;

class DriftingDebris {
public:
    virtual ~DriftingDebris() = default;

    // Draws the piece above the screen bottom, moves it unless time is frozen, and steers
    // each speed toward its cruise speed by `accel`.
    void Update();
    void MoveLeft();
    void MoveRight();
    void MoveDown();
    bool IsMovingRight() const;
    void Destroy();

    int32_t column = 1;
    int32_t row = 1;
    int32_t storm = -1;  // index into spaceStorms; -1 for none
    float x = 0;
    float y = 0;
    float vx = 0;
    float vy = 0;
    float cruiseVx = 0;
    float cruiseVy = 0;
    float accel = kCruiseAccel;
    int32_t alive = 1;
    int32_t exploding = 0;
    int32_t spinLeft = 0;  // the spin direction, fixed once the piece joined a storm
    int32_t spinRight = 0;
    Sprite* sprite = nullptr;

    // The steering step per tick; a supernova's shockwave lowers it for a slow return.
    static constexpr float kCruiseAccel = 0.06f;
    static constexpr float kShockwaveAccel = 0.006f;

protected:
    // Speeds of rand()/32768 * speedScale (redrawn until at least 0.2) with random signs,
    // and a random place below the first 400 rows.
    DriftingDebris(Sprite* sprite, float speedScale);
};
