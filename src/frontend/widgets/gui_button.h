#pragma once
// A button: three pictures (idle, under the pointer, pressed) and an optional text label.
// It follows the pointer as it is drawn, and reports hovering when the pointer comes onto
// it, pressing, and a click when the button comes up on it again.
#include <cstdint>

#include "frontend/widgets/gui_widget.h"
#include "render/sprite.h"

// Passed and copied whole. Any picture may be null, and two or three may be one sprite.
struct ButtonStyle {
    Sprite* normal = nullptr;  // idle
    Sprite* over = nullptr;    // under the pointer
    Sprite* down = nullptr;    // pressed, with the pointer on it
    Sprite* font = nullptr;    // the label's font; null: no label
    // The label's offset from the button's corner while each picture is shown.
    int32_t normalTextX = 0;
    int32_t normalTextY = 0;
    int32_t overTextX = 0;
    int32_t overTextY = 0;
    int32_t downTextX = 0;
    int32_t downTextY = 0;
    int32_t textSpacing = 0;      // advance per label character
    const char* label = nullptr;  // not owned
};

class GUIButton : public GUIWidget<GUIButton> {
public:
    GUIButton(const ButtonStyle& style, float x, float y, int32_t visible, int32_t enabled,
              int32_t id, WidgetCallback callback);

    // Picks the picture from the pointer (only while enabled: a disabled button shows its
    // idle picture and forgets a press), draws it and the label.
    void Draw() override;
    void DrawAt(float dx, float dy) override;
    void MouseDown() override;
    void MouseUp() override;

    virtual ~GUIButton() = default;
    // The new pictures show from the next Draw on.
    virtual void SetStyle(const ButtonStyle& style) { this->style = style; }
    virtual ButtonStyle GetStyle() const { return style; }
    virtual void SetId(int32_t id) { this->id = id; }
    virtual void SetCallback(WidgetCallback callback) { this->callback = callback; }

    float x;  // absolute screen position of the top-left corner
    float y;
    ButtonStyle style;
    Sprite* current;  // the picture shown now, and hit-tested
    GUIPanel* parent = nullptr;
    int32_t visible;
    int32_t enabled;
    int32_t pressed = 0;
    int32_t id;
    WidgetCallback callback;

private:
    // The picture of a state; a state without one shows the first picture the style has,
    // so the button never vanishes for good.
    Sprite* PictureFor(Sprite* state) const;
    void DrawLabel() const;
};
