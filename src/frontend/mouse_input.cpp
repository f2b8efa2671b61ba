#include "frontend/mouse_input.h"

#include <mutex>
#include <vector>

#include "render/display_surfaces.h"

MouseRecord Mouse;

namespace {

std::vector<MouseTakingWidget*> mouseWidgets;

}  // namespace

void AddMouseWidget(MouseTakingWidget* widget) {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    mouseWidgets.push_back(widget);
}

void ClearMouseWidgets() {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    mouseWidgets.clear();
}

void SetMousePosition(int32_t x, int32_t y) {
    Mouse.x = x;
    Mouse.y = y;
}

void MouseButton(int32_t down) {
    int32_t pressed = down ? 1 : 0;
    if (Mouse.buttonDown.exchange(pressed) == pressed) {
        return;
    }
    std::lock_guard<std::mutex> hold(BackBufferLock());
    for (MouseTakingWidget* widget : mouseWidgets) {
        widget->PlaceForHitTest(Mouse.x, Mouse.y);
        if (pressed) {
            widget->MouseDown();
        } else {
            widget->MouseUp();
        }
    }
}
