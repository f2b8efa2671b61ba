#pragma once
// The mouse, as the window procedure reports it: the pointer's position in the 800x600
// screen and changes of the left button, which go to the front end's mouse-taking widgets.
#include <cstdint>
#include <vector>

#include "frontend/widgets/gui_component.h"
#include "platform/shared_value.h"

struct MouseRecord {
    Shared<int32_t> x{0};
    Shared<int32_t> y{0};
    Shared<int32_t> buttonDown{0};  // the latch: only a change is passed on
};

extern MouseRecord Mouse;

// The widgets that hear the mouse button, in the order the front end lists them when it
// builds its widgets; emptied when it frees them. Used under the back buffer's lock only.
extern std::vector<GUIComponent*> mouseWidgets;

void SetMousePosition(int32_t x, int32_t y);
// Acts on a change only. Under the back buffer's lock, each widget of mouseWidgets in turn
// has its picture and the pointer's hot spot placed for its hit test and is told.
void MouseButton(int32_t down);
