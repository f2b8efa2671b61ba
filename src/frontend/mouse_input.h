#pragma once
// The mouse, as the window procedure reports it: the pointer's position in the 800x600
// screen and changes of the left button, which go to the front end's mouse-taking widgets.
#include <cstdint>

#include "platform/shared_value.h"

struct MouseRecord {
    Shared<int32_t> x{0};
    Shared<int32_t> y{0};
    Shared<int32_t> buttonDown{0};  // the latch: only a change is passed on
};

extern MouseRecord Mouse;

// A widget that hears the mouse button. Before it is told, it places itself and the
// pointer's hot spot for its hit test (the front end draws both off screen).
class MouseTakingWidget {
public:
    virtual ~MouseTakingWidget() = default;
    virtual void PlaceForHitTest(int32_t mouseX, int32_t mouseY) = 0;
    virtual void MouseDown() = 0;
    virtual void MouseUp() = 0;
};

// The front end's list, in the order it builds its widgets; emptied when it ends.
void AddMouseWidget(MouseTakingWidget* widget);
void ClearMouseWidgets();

void SetMousePosition(int32_t x, int32_t y);
// Acts on a change only: tells every mouse-taking widget, under the back buffer's lock.
void MouseButton(int32_t down);
