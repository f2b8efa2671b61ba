#pragma once
// The custom-level screen (screen 2): nine sliders set up one level, which its play button
// starts; its main-menu button leads back. The sliders keep their values while the program
// runs, through custom levels and visits to other screens.
#include <cstdint>

#include "game/level_generator.h"

class GUISlider;

// Makes the background with its two buttons and nine sliders, and lists the buttons, then
// the sliders, for the mouse.
void BuildCustomScreen();
// The background with everything on it, and the sliders' labels.
void DrawCustomScreen();
// A click on its main-menu (6) or play (7) button.
void OnCustomScreenClick(int32_t id);

// The level the sliders set up now.
CustomSettings CustomSettingsFromSliders();
// The nine sliders, top to bottom (tests drag them).
constexpr int kCustomSliders = 9;
GUISlider* CustomSlider(int index);
