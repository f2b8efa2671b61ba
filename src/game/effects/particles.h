#pragma once
// Single-pixel particles that fly off, slow down and fade to black, and the stream that
// keeps a fixed set of them alive inside a birth rectangle of the world.
#include <cstdint>
#include <memory>

#include "platform/surface.h"

// What a stream draws its particles from. Each range is (from, to): a value is
// from + r * (to - from) with r = rand() / 32768, truncated for integers.
struct ParticleSettings {
    int32_t redTo, redFrom, greenTo, greenFrom, blueTo, blueFrom;  // 5-bit components
    float vxFrom, vxTo, vyFrom, vyTo;
    float dragXFrom, dragXTo, dragYFrom, dragYTo;
    int32_t lifeTo, lifeFrom;          // ms
    int32_t left, top, right, bottom;  // world rectangle of birth
};

class FadingParticle {
public:
    FadingParticle(int32_t red, int32_t green, int32_t blue, int32_t startX, int32_t startY,
                   float vx, float vy, float dragX, float dragY, int32_t lifetime);

    // Born again with new values, as at construction.
    void Restart(int32_t red, int32_t green, int32_t blue, int32_t startX, int32_t startY, float vx,
                 float vy, float dragX, float dragY, int32_t lifetime);

    // Moves, slows and plots the particle on the locked surface; ends it after its lifetime.
    void Update(const platform::LockedPixels& lock, platform::Surface* surface);
    // The same unseen: moved and slowed, or ended, but not plotted (its colour is all that
    // plotting decides).
    void Advance();

    int32_t alive = 0;
    int32_t red = 0, green = 0, blue = 0;
    int32_t startX = 0, startY = 0;
    float vx = 0, vy = 0;
    float dragX = 0, dragY = 0;  // taken off the speed every update, same sign as it
    int32_t lifetime = 0;
    float x = 0, y = 0;
    float fadeRed = 0, fadeGreen = 0, fadeBlue = 0;  // colour lost per ms
    uint32_t birth = 0;
    int32_t leftward = 0, upward = 0;
    int32_t firstFrame = 0;  // not yet plotted
};

class ParticleStream {
public:
    static constexpr int kParticles = 200;

    ParticleStream(const ParticleSettings& settings, int32_t fixedXSign, int32_t fixedYSign);
    ~ParticleStream();
    ParticleStream(const ParticleStream&) = delete;
    ParticleStream& operator=(const ParticleStream&) = delete;

    void SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Start() { emitting = 1; }
    void Stop() { emitting = 0; }

    // Moves, fades and plots every live particle on the back buffer, then, while emitting,
    // brings every dead one back to life.
    void Step();

    // How many particles are alive now.
    int32_t AliveCount() const;

    std::unique_ptr<FadingParticle> particles[kParticles];
    ParticleSettings settings;
    int32_t emitting = 0;
    int32_t fixedXSign = 0;
    int32_t fixedYSign = 0;

private:
    // Where and how a particle is born, drawn from the settings in this order.
    struct Motion {
        int32_t x, y;
        float vx, dragX, vy, dragY;
        int32_t lifetime;
    };
    Motion DrawMotion() const;
    void Rebirth(FadingParticle* particle);
};
