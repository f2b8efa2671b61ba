/*
 * Keeps the pointer's position and passes changes of the left button to the listed widgets.
 */
#include "frontend/mouse_input.h"

#include <mutex>

#include "frontend/widgets/hit_test.h"
#include "render/display_surfaces.h"

MouseRecord Mouse;
std::vector<GUIComponent*> mouseWidgets;

void SetMousePosition(int32_t x, int32_t y) {
    Mouse.x = x;
    Mouse.y = y;
}

void MouseButton(int32_t down) {
    int32_t pressed = down ? 1 : 0;
    // Swaps and compares in one step: from 0, the reports 1, 1, 0 pass on one press and one
    // release.
    if (Mouse.buttonDown.exchange(pressed) == pressed) {
        return;
    }
    std::lock_guard<std::mutex> hold(BackBufferLock());
    for (GUIComponent* widget : mouseWidgets) {
        PlaceForHitTest(*widget);
        if (pressed) {
            widget->MouseDown();
        } else {
            widget->MouseUp();
        }
    }
}
