#pragma once
// The mouse against the widgets. The pointer's one-pixel hot spot, the "CURSOR_POINT"
// sprite, is tested pixel by pixel against the picture a widget shows, so the transparent
// parts of a widget cannot be clicked. For the test both are drawn a screen width to the
// left of their places, where the screen clips them away entirely: nobody sees it, and
// the collision test reads where they would have been.
#include <cstdint>

#include "frontend/widgets/gui_component.h"
#include "platform/shared_value.h"
#include "render/sprite.h"

// How far left a picture is drawn to be placed for a hit test.
constexpr int32_t kHitTestShift = 800;

// The hot-spot sprite. The front end owns it: it sets this once it has made its sprites
// and clears it before it frees them. While it is null, nothing is hit.
extern Shared<Sprite*> cursorPointSprite;

// Draws the hot spot at (Mouse.x - 800, Mouse.y).
void PlaceHotSpot();
// Whether the hot spot, as placed last, covers an opaque pixel of `picture` as drawn last.
bool HotSpotHits(const Sprite* picture);
// What the mouse dispatch does before it tells a widget that the button went down or up:
// the widget's hit picture, then the hot spot, placed for the test.
void PlaceForHitTest(GUIComponent& widget);

// The press rules of panels, buttons and sliders, on the picture placed for the test: a
// press on it while enabled is held in `pressed` and reported (id, pressed); the release
// ends the press, and is reported (id, clicked) only when it too comes on the picture
// while enabled. A press that leaves the widget before the release reports nothing more.
void PressOn(const Sprite* picture, int32_t enabled, int32_t& pressed, int32_t id,
             WidgetCallback callback);
void ReleaseOn(const Sprite* picture, int32_t enabled, int32_t& pressed, int32_t id,
               WidgetCallback callback);
