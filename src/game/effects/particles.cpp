/*
 * Runs a fixed set of particles that are created once and reused. Step first updates the live
 * ones, then, while emitting, gives the dead ones new values through Rebirth and DrawMotion.
 * Position, speed and drag change per update, whereas lifetime and fade go by the clock in
 * milliseconds, so the rate of steps alters a path but not how long it lasts. Positions are in the
 * world; Ship.descent turns them into screen rows when they are plotted.
 */
#include "game/effects/particles.h"

#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

// A value of the range (from, to): from + r * (to - from) with r = rand() / 32768.
float RandomBetween(float from, float to) {
    // r stays below 1, so `to` is not reached unless both ends are equal. The ends may come in
    // either order: from 0.6 to 0 with r = 0.5 gives 0.3.
    float r = GameRand() / static_cast<float>(kRandomSpan);
    return from + r * (to - from);
}

// The same for a whole number, truncated.
int32_t RandomBetween(int32_t from, int32_t to) {
    float r = GameRand() / static_cast<float>(kRandomSpan);
    return static_cast<int32_t>(from + r * (to - from));
}

bool CoinToss() {
    return RandomRange(0, 2) == 1;
}

// Speed shrinks by its drag toward 0 and never changes sign.
void Slow(float* speed, float drag, bool negative) {
    float next = *speed - drag;
    // A step that would cross 0 is dropped whole, so the speed keeps its last value: 0.005 with a
    // drag of 0.008 stays 0.005, and the particle drifts on.
    if (negative ? next < 0 : next >= 0) {
        *speed = next;
    }
}

}  // namespace

FadingParticle::FadingParticle(int32_t red, int32_t green, int32_t blue, int32_t startX,
                               int32_t startY, float vx, float vy, float dragX, float dragY,
                               int32_t lifetime) {
    Restart(red, green, blue, startX, startY, vx, vy, dragX, dragY, lifetime);
}

void FadingParticle::Restart(int32_t red, int32_t green, int32_t blue, int32_t startX,
                             int32_t startY, float vx, float vy, float dragX, float dragY,
                             int32_t lifetime) {
    alive = 1;
    this->red = red;
    this->green = green;
    this->blue = blue;
    this->startX = startX;
    this->startY = startY;
    this->vx = vx;
    this->vy = vy;
    this->dragX = dragX;
    this->dragY = dragY;
    this->lifetime = lifetime;
    x = static_cast<float>(startX);
    y = static_cast<float>(startY);
    // With no fade yet, the first plot shows the full colour; Update works out the fade from it.
    fadeRed = fadeGreen = fadeBlue = 0;
    birth = TickNow();
    leftward = vx < 0;
    upward = vy < 0;
    firstFrame = 1;
}

void FadingParticle::Advance() {
    uint32_t age = TickNow() - birth;
    // A particle exactly `lifetime` ms old still lives.
    if (age > static_cast<uint32_t>(lifetime)) {
        alive = 0;
        return;
    }
    x += vx;
    y += vy;
    Slow(&vx, dragX, leftward);
    Slow(&vy, dragY, upward);
}

void FadingParticle::Update(const platform::LockedPixels& lock, platform::Surface* surface) {
    Advance();
    if (!alive) {
        return;
    }
    uint32_t age = TickNow() - birth;
    int32_t column = static_cast<int32_t>(x);
    // The descent is cut to whole pixels before it is taken off, so scrolling shifts all particles
    // by the same number of rows.
    int32_t row = static_cast<int32_t>(y - static_cast<int32_t>(Ship.descent));
    // Out of view the particle lives on and may come back; firstFrame waits for its first plot.
    if (column < 0 || column >= kScreenWidth || row < 0 || row >= kScreenHeight) {
        return;
    }
    PutPixel(red - static_cast<int32_t>(age * fadeRed),
             green - static_cast<int32_t>(age * fadeGreen),
             blue - static_cast<int32_t>(age * fadeBlue), column, row, lock, surface);
    if (firstFrame) {
        // The colour as the display holds it is where the fade starts; it reaches black
        // at the end of the particle's life.
        GetPixel(column, row, &red, &green, &blue, lock, surface);
        // Red 28 over 280 ms loses 0.1 per ms: 18 is left at 100 ms and 0 at 280. The age counts
        // from birth, not from the first plot.
        fadeRed = static_cast<float>(red) / lifetime;
        fadeGreen = static_cast<float>(green) / lifetime;
        fadeBlue = static_cast<float>(blue) / lifetime;
        firstFrame = 0;
    }
}

// All particles start alive, though the stream is not emitting yet. Each gets a colour only when
// it has died and is reborn.
ParticleStream::ParticleStream(const ParticleSettings& settings, int32_t fixedXSign,
                               int32_t fixedYSign)
    : settings(settings), fixedXSign(fixedXSign), fixedYSign(fixedYSign) {
    for (std::unique_ptr<FadingParticle>& particle : particles) {
        // Born black: the first particles take no colour from the settings.
        Motion m = DrawMotion();
        particle = std::make_unique<FadingParticle>(0, 0, 0, m.x, m.y, m.vx, m.vy, m.dragX, m.dragY,
                                                    m.lifetime);
    }
}

ParticleStream::~ParticleStream() = default;

// Moves only the births to come; particles already flying keep their course.
void ParticleStream::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    settings.left = left;
    settings.top = top;
    settings.right = right;
    settings.bottom = bottom;
}

ParticleStream::Motion ParticleStream::DrawMotion() const {
    const ParticleSettings& s = settings;
    Motion m;
    m.x = RandomRange(s.left, s.right);
    m.y = RandomRange(s.top, s.bottom);
    m.vx = RandomBetween(s.vxFrom, s.vxTo);
    m.dragX = RandomBetween(s.dragXFrom, s.dragXTo);
    // Drag is flipped along with the speed, because Slow subtracts it and needs both of one sign.
    // A fixed sign skips the toss, so it uses up no random number.
    if (!fixedXSign && CoinToss()) {
        m.vx = -m.vx;
        m.dragX = -m.dragX;
    }
    m.vy = RandomBetween(s.vyFrom, s.vyTo);
    m.dragY = RandomBetween(s.dragYFrom, s.dragYTo);
    if (!fixedYSign && CoinToss()) {
        m.vy = -m.vy;
        m.dragY = -m.dragY;
    }
    m.lifetime = RandomBetween(s.lifeFrom, s.lifeTo);
    return m;
}

void ParticleStream::Rebirth(FadingParticle* particle) {
    const ParticleSettings& s = settings;
    // Colour is drawn before motion; changing the order would give the same random sequence to
    // other values.
    int32_t red = RandomBetween(s.redFrom, s.redTo);
    int32_t green = RandomBetween(s.greenFrom, s.greenTo);
    int32_t blue = RandomBetween(s.blueFrom, s.blueTo);
    Motion m = DrawMotion();
    particle->Restart(red, green, blue, m.x, m.y, m.vx, m.vy, m.dragX, m.dragY, m.lifetime);
}

void ParticleStream::Step() {
    // Without a back buffer nothing moves or is born, though the particles' ages run on with the
    // clock.
    if (backBuffer == nullptr) {
        return;
    }
    platform::LockedPixels lock;
    // Unseen particles still move and die, so rebirths and their random draws go on without
    // drawing.
    if (!DrawingOn()) {
        for (std::unique_ptr<FadingParticle>& particle : particles) {
            if (particle->alive) {
                particle->Advance();
            }
        }
    } else if (backBuffer->Lock(&lock) == platform::kOk) {
        // Reached only with the surface locked. If locking fails, the particles are not advanced
        // in this step, and those past their lifetime die in a later one.
        for (std::unique_ptr<FadingParticle>& particle : particles) {
            if (particle->alive) {
                particle->Update(lock, backBuffer);
            }
        }
        backBuffer->Unlock();
    }
    if (!emitting) {
        return;
    }
    // Comes after the update, so a newborn is first moved and plotted in the next step.
    for (std::unique_ptr<FadingParticle>& particle : particles) {
        if (!particle->alive) {
            Rebirth(particle.get());
        }
    }
}

int32_t ParticleStream::AliveCount() const {
    int32_t count = 0;
    for (const std::unique_ptr<FadingParticle>& particle : particles) {
        // alive is 0 or 1, so the sum is the count.
        count += particle->alive;
    }
    return count;
}
