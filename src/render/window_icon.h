#pragma once
// The window's icon, the picture "TSICON".

// Gives the open main window the icon; without the picture the window keeps the
// system's default, silently.
void LoadWindowIcon();
