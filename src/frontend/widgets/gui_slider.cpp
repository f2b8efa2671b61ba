#include "frontend/widgets/gui_slider.h"

#include <cstdio>
#include <cstring>

#include "frontend/mouse_input.h"
#include "frontend/widgets/hit_test.h"
#include "render/fonts.h"

namespace {

// The value is centred over the knob as if each digit were this wide.
constexpr int32_t kCentredDigitWidth = 9;

}  // namespace

GUISlider::GUISlider(const SliderStyle& style, uint32_t value, float x, float y, int32_t visible,
                     int32_t enabled, int32_t id, WidgetCallback callback)
    : x(x), y(y), style(style), visible(visible), enabled(enabled), id(id), callback(callback) {
    SetValue(value);
}

void GUISlider::Draw() {
    if (!visible) {
        return;
    }
    if (style.track != nullptr) {
        style.track->Draw(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    if (style.knob != nullptr) {
        if (dragging && enabled) {
            FollowPointer();
        }
        style.knob->Draw(static_cast<int32_t>(x + knobPos),
                         static_cast<int32_t>(y + style.knobOffsetY));
    }
    if (style.digits != nullptr) {
        DrawValue();
    }
}

// The knob's centre goes under the pointer, held within the track. Its offset then falls
// in one of maximum - minimum + 1 equal bands; the far end of the last band would give
// maximum + 1 and is held at maximum.
void GUISlider::FollowPointer() {
    const float mouseX = static_cast<float>(Mouse.x);
    const float w = style.knobWidth;
    const float travel = style.length - w;
    if (mouseX < x + w * 0.5f) {
        knobPos = 0;
    } else if (mouseX > x + style.length - w * 0.5f) {
        knobPos = travel;
    } else {
        knobPos = mouseX - x - w * 0.5f;
    }
    const uint32_t old = value;
    if (knobPos == 0 || travel / knobPos == 0) {
        value = style.minimum;
    } else {
        const float bands = static_cast<float>(style.maximum - style.minimum + 1);
        value = static_cast<uint32_t>(bands / (travel / knobPos) + style.minimum);
        if (value > style.maximum) {
            value = style.maximum;
        }
    }
    if (value != old) {
        Report(callback, id, kWidgetChanged);
    }
}

void GUISlider::DrawValue() const {
    char text[12];
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(value));
    const int32_t half = (kCentredDigitWidth * static_cast<int32_t>(std::strlen(text))) / 2;
    const int32_t left = static_cast<int32_t>(x + knobPos + style.knobWidth * 0.5f - half);
    const int32_t top = static_cast<int32_t>(static_cast<int32_t>(y) + style.digitsOffsetY);
    PrintWithFont(style.digits, style.digitSpacing, kDigitFirstCode, left, top, text);
}

void GUISlider::DrawAt(float dx, float dy) {
    if (style.knob != nullptr) {
        style.knob->Draw(static_cast<int32_t>(dx + x + knobPos),
                         static_cast<int32_t>(dy + y + style.knobOffsetY));
    }
}

void GUISlider::MouseDown() {
    PressOn(style.knob, enabled, dragging, id, callback);
}

void GUISlider::MouseUp() {
    ReleaseOn(style.knob, enabled, dragging, id, callback);
}

void GUISlider::SetValue(uint32_t value) {
    if (value < style.minimum) {
        value = style.minimum;
    }
    if (value > style.maximum) {
        value = style.maximum;
    }
    this->value = value;
    if (value == style.minimum) {
        knobPos = 0;
        return;
    }
    // The travel is divided by how many whole times the value's step from the minimum goes
    // into the range: every start value of the custom screen (the middle of its range, or 12
    // of 25) puts its knob at the same place, half-way along. Unlike the drag's bands this
    // is not even, so a value set and then dragged by one pixel may change.
    const uint32_t wholeTimes = (style.maximum - style.minimum) / (value - style.minimum);
    knobPos = (style.length - style.knobWidth) / static_cast<float>(wholeTimes);
}
