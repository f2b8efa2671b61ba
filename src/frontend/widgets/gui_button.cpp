#include "frontend/widgets/gui_button.h"

#include <cmath>

#include "frontend/widgets/gui_panel.h"
#include "frontend/widgets/hit_test.h"
#include "render/fonts.h"

GUIButton::GUIButton(const ButtonStyle& style, float x, float y, int32_t visible, int32_t enabled,
                     int32_t id, WidgetCallback callback)
    : x(x), y(y), style(style), visible(visible), enabled(enabled), id(id), callback(callback) {
    current = PictureFor(nullptr);
}

// Falls back through idle, over and pressed, so a style with only `down` set shows it in every
// state. Null comes back only when the style has no picture at all.
Sprite* GUIButton::PictureFor(Sprite* state) const {
    if (state != nullptr) {
        return state;
    }
    if (style.normal != nullptr) {
        return style.normal;
    }
    return style.over != nullptr ? style.over : style.down;
}

void GUIButton::Draw() {
    if (!visible) {
        return;
    }
    if (current != nullptr) {
        if (enabled) {
            // The order matters: the picture is drawn moved by kHitTestShift, the hot spot is
            // placed, and only then is the hit asked.
            current->Draw(static_cast<int32_t>(x) - kHitTestShift, static_cast<int32_t>(y));
            PlaceHotSpot();
            const bool hit = HotSpotHits(current);
            // Hovering is told as the picture leaves the idle one: once as the pointer comes
            // on, or every frame for a button whose pictures are all the idle one.
            if (hit && current == style.normal) {
                Report(callback, id, kWidgetHovered);
            }
            if (!hit) {
                current = PictureFor(style.normal);
            } else {
                current = PictureFor(pressed ? style.down : style.over);
            }
        } else {
            pressed = 0;
            current = PictureFor(style.normal);
        }
        if (current != nullptr) {
            current->Draw(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
    }
    if (style.font != nullptr) {
        DrawLabel();
    }
}

// The label sits where the picture shown wants it; a sprite used for two states takes the
// first of idle, over, down.
void GUIButton::DrawLabel() const {
    int32_t textX = style.downTextX;
    int32_t textY = style.downTextY;
    if (current == style.normal) {
        textX = style.normalTextX;
        textY = style.normalTextY;
    } else if (current == style.over) {
        textX = style.overTextX;
        textY = style.overTextY;
    }
    PrintWithFont(style.font, style.textSpacing, kTextFirstCode, static_cast<int32_t>(textX + x),
                  static_cast<int32_t>(textY + y), style.label);
}

void GUIButton::DrawAt(float dx, float dy) {
    if (current != nullptr) {
        // The shift is truncated before it is added: x 10.6 with dx 0.7 gives 10, where the plain
        // sum 11.3 would give 11.
        current->Draw(static_cast<int32_t>(x + std::trunc(dx)),
                      static_cast<int32_t>(y + std::trunc(dy)));
    }
}

void GUIButton::MouseDown() {
    PressOn(current, enabled, pressed, id, callback);
}

void GUIButton::MouseUp() {
    ReleaseOn(current, enabled, pressed, id, callback);
}
