/*
 * Scatters star points, then scrolls and plots them on a 16-bit surface. The constructor fixes
 * each star's colour from its speed, so an update changes only heights. Update moves the stars
 * before it locks the surface, and previousDescent carries the view's position from one call to
 * the next.
 */
#include "game/starfield.h"

#include "game/random.h"
#include "game/records.h"
#include "game/view.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

constexpr float kScreenHeightF = kScreenHeight;
constexpr float kBrightest = 31.0f;  // the 5 bits of each colour component
constexpr float kSlowest = 0.2f;
constexpr float kFastest = 1.0f;

uint16_t StarColor(float speed) {
    // The same level in all three components gives a grey: speed 0.2 gives 6, speed 1.0 gives 31.
    uint32_t level = static_cast<uint32_t>(kBrightest * speed);
    return static_cast<uint16_t>((level << redShift) | (level << greenShift) |
                                 (level << blueShift));
}

// A lost surface is restored and locked once more; a second failure goes back to the caller.
platform::Result LockRestoring(platform::Surface* target, platform::LockedPixels* lock) {
    platform::Result result = target->Lock(lock);
    if (result == platform::kSurfaceLost) {
        target->Restore();
        result = target->Lock(lock);
    }
    return result;
}

}  // namespace

Starfield::Starfield() {
    for (int i = 0; i < kStarCount; ++i) {
        Star& star = stars[i];
        star.speed = RandomFloat(kFastest, kSlowest);
        // From 0 to the screen's width and height, each included.
        star.x = static_cast<float>(RandomRange(0, kScreenWidth + 1));
        star.y = static_cast<float>(RandomRange(0, kScreenHeight + 1));
        colors[i] = StarColor(star.speed);
    }
}

void Starfield::Update(float descent, platform::Surface* target) {
    const float scrolled = descent - previousDescent;
    for (Star& star : stars) {
        // A scroll of 10 lifts a star of speed 0.2 by 2; a negative scroll lowers it.
        star.y -= scrolled * star.speed;
        if (star.y < 0.0f) {
            star.y = kScreenHeightF;
        } else if (star.y > kScreenHeightF) {
            star.y = 0.0f;
        }
    }
    if (!DrawingOn()) {
        previousDescent = descent;  // as after a drawing: the stars have moved
        return;
    }
    platform::LockedPixels lock;
    if (target == nullptr || LockRestoring(target, &lock) != platform::kOk) {
        return;  // the scroll is taken again with the next update
    }
    // The pitch counts bytes and a pixel takes two.
    const int32_t wordsPerRow = lock.pitch / 2;
    for (int i = 0; i < kStarCount; ++i) {
        int32_t x = static_cast<int32_t>(stars[i].x);
        int32_t y = static_cast<int32_t>(stars[i].y);
        // A star may stand at x 800 or y 600, just outside an 800 x 600 surface, and must not be
        // written.
        if (x >= 0 && x < target->Width() && y >= 0 && y < target->Height()) {
            lock.pixels[y * wordsPerRow + x] = colors[i];
        }
    }
    target->Unlock();
    previousDescent = descent;
}

void UpdateStarfield() {
    if (starfield != nullptr) {
        starfield->Update(Ship.descent, backBuffer);
    }
}
