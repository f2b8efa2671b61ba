#pragma once
// The planet surface at the bottom of the world: its lower edge meets the bottom of the
// screen when the view has scrolled down to the bottom.

void DrawPlanetSurface();
