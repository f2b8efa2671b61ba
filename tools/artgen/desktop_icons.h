#pragma once
// The game's icon for the desktop: the window icon's drawing ("TSICON", 32x32) drawn
// again at each size a desktop's icon theme wants, as PNG files with real transparency.
#include <cairo.h>

#include <string>

// The icon, drawn on a 32x32 canvas (scale the context for other sizes).
void DrawIconShape(cairo_t* cr);

// <dir>/hicolor/<N>x<N>/apps/<name>.png for every size; false if one cannot be written.
bool WriteDesktopIcons(const std::string& dir, const std::string& name);
