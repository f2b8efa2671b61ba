#pragma once
// A slider: a track with a knob the mouse drags along it, and the value written over the
// knob. The track is cut into maximum - minimum + 1 equal bands, one value a band.
#include <cstdint>

#include "frontend/widgets/gui_widget.h"
#include "render/sprite.h"

struct SliderStyle {
    Sprite* knob = nullptr;
    Sprite* track = nullptr;
    Sprite* digits = nullptr;  // "0" to "9" as frames 1 to 10 of one row
    float length = 0;          // the track's travel, in pixels
    float knobWidth = 0;
    float knobOffsetY = 0;     // the knob's top, from the slider's y
    float digitsOffsetY = 0;   // the value's top, from the slider's y
    int32_t digitSpacing = 0;  // advance per digit
    uint32_t minimum = 0;
    uint32_t maximum = 0;
};

class GUISlider : public GUIWidget<GUISlider> {
public:
    GUISlider(const SliderStyle& style, uint32_t value, float x, float y, int32_t visible,
              int32_t enabled, int32_t id, WidgetCallback callback);

    // While dragged (and enabled) the knob follows the pointer first, and a new value is
    // reported (id, changed).
    void Draw() override;
    void DrawAt(float dx, float dy) override;  // the knob
    // A press on the knob starts a drag; the release ends it, on the knob or not.
    void MouseDown() override;
    void MouseUp() override;

    virtual ~GUISlider() = default;
    virtual void SetStyle(const SliderStyle& style) { this->style = style; }
    virtual void SetId(int32_t id) { this->id = id; }
    virtual void SetCallback(WidgetCallback callback) { this->callback = callback; }
    // Holds the value within minimum..maximum and puts the knob where it lies on a line
    // from the left end (minimum) to the right end (maximum).
    virtual void SetValue(uint32_t value);
    virtual uint32_t GetValue() const { return value; }

    float x;  // absolute screen position of the track's top-left corner
    float y;
    SliderStyle style;
    GUIPanel* parent = nullptr;
    int32_t visible;
    int32_t enabled;
    int32_t dragging = 0;
    int32_t id;
    WidgetCallback callback;
    uint32_t value = 0;
    float knobPos = 0;  // the knob's offset from x, 0 to length - knobWidth

private:
    void FollowPointer();
    void DrawValue() const;
};
