#pragma once
// The options page, the help screen's last page: the sound, the altimeter, what the shield
// does on collisions and the five game keys. The widgets show pending values; nothing
// reaches the settings before Save, which checks the keys, applies everything, writes
// options.dat and says how it went on the status line.
#include <cstdint>

// The status line; empty until a Save, and again whenever the page is opened.
extern char optionsStatus[35];

// Makes the nine widgets with the looks of the settings loaded now, and lists them for the
// mouse.
void BuildOptionsPage();
// The nine widgets and the page's texts (the help screen draws its page buttons).
void DrawOptionsPage();
// Opening the page reloads the settings from options.dat and empties the status line; the
// widgets keep their looks.
void OpenOptionsPage();
// A click on one of its widgets (ids 42 to 50).
void OnOptionsPageClick(int32_t id);
