#pragma once
// A widget that also takes keys from the keyboard reader: characters, and the editing
// codes of keyboard_input.h (cursor left and right, backspace, delete).
#include <cstdint>

#include "frontend/widgets/gui_component.h"

class GUIKeyComponent : public GUIComponent {
public:
    virtual void KeyDown(int32_t code) = 0;
    virtual void KeyUp(int32_t code) = 0;
    // Forgets the key held, without a report (the keyboard's events were lost).
    virtual void ReleaseKey() = 0;

protected:
    ~GUIKeyComponent() = default;
};
