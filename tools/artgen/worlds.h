#pragma once
// The five worlds' colours, shared by their surfaces, belts and new-planet pictures: from a
// gentle green world to a violent magenta one.
#include "palette.h"

struct World {
    Rgb belt;         // radiation belt glow
    Rgb groundLight;  // lit tops of the ground
    Rgb groundMid;
    Rgb groundDark;
    Rgb accent;        // what sets the world apart: grass, dunes, lava, crystals
    Rgb sea;           // the low lands on the planet seen from space
    double roughness;  // how wild the terrain is, 0..1
};

const World& WorldOf(int planet);  // planet 1..5
