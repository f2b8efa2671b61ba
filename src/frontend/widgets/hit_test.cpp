/*
 * Turns mouse presses and releases into widget events by colliding two sprites. PlaceForHitTest
 * has to run first, since PressOn and ReleaseOn judge the positions left by the latest draws. The
 * caller's `pressed` flag carries a press from one to the other.
 */
#include "frontend/widgets/hit_test.h"

#include "frontend/mouse_input.h"
#include "render/collision.h"

Shared<Sprite*> cursorPointSprite{nullptr};

void PlaceHotSpot() {
    if (Sprite* hotSpot = cursorPointSprite; hotSpot != nullptr) {
        hotSpot->Draw(Mouse.x - kHitTestShift, Mouse.y);
    }
}

bool HotSpotHits(const Sprite* picture) {
    return SpritesCollide(cursorPointSprite, picture) != 0;
}

void PlaceForHitTest(GUIComponent& widget) {
    widget.DrawAt(-kHitTestShift, 0);
    PlaceHotSpot();
}

void PressOn(const Sprite* picture, int32_t enabled, int32_t& pressed, int32_t id,
             WidgetCallback callback) {
    if (!pressed && HotSpotHits(picture) && enabled) {
        pressed = 1;
        Report(callback, id, kWidgetPressed);
    }
}

void ReleaseOn(const Sprite* picture, int32_t enabled, int32_t& pressed, int32_t id,
               WidgetCallback callback) {
    // Cleared before the hit test, so a release elsewhere or on a disabled widget still ends the
    // press.
    const int32_t wasPressed = pressed;
    pressed = 0;
    if (wasPressed && HotSpotHits(picture) && enabled) {
        Report(callback, id, kWidgetClicked);
    }
}
