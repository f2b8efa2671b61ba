#pragma once
// The action handler every widget of the menus reports to. Every widget listed for the
// mouse is hit-tested whatever screen is up, so each action first checks that the screen,
// the page and the dialogs are the ones it belongs to, and does nothing otherwise. It runs
// where the report comes from: on the main thread for presses and clicks, on the front-end
// thread for the help pictures' hovering; both hold the back buffer's lock.
#include <cstdint>

// `event` is compared as a 16-bit value; ids outside 0 to 63 are ignored.
void OnWidgetEvent(int32_t id, int32_t event);
