/*
 * Keeps the tick only in the button's pictures: SetTicked gives the normal and over states the
 * same sprite, and IsTicked and ToggleTick compare the normal one.
 */
#include "frontend/screens/check_box.h"

#include "frontend/screens/front_end_sprites.h"

bool IsTicked(const GUIButton& box) {
    return box.GetStyle().normal == FrontEndSprite("CHECKBOX_NORMAL2");
}

void SetTicked(GUIButton& box, bool ticked) {
    ButtonStyle style = box.GetStyle();
    style.normal = style.over = FrontEndSprite(ticked ? "CHECKBOX_NORMAL2" : "CHECKBOX_NORMAL");
    box.SetStyle(style);
}

void ToggleTick(GUIButton& box) {
    SetTicked(box, box.GetStyle().normal == FrontEndSprite("CHECKBOX_NORMAL"));
}
