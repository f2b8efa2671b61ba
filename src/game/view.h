#pragma once
// The screen a level is played on, as its pictures and hazards measure against it, and the
// craft's size on it.
#include <cstdint>

#include "platform/display.h"

constexpr int32_t kScreenWidth = platform::kScreenWidth;    // 800
constexpr int32_t kScreenHeight = platform::kScreenHeight;  // 600
// Lines of text are centred on this column.
constexpr int32_t kScreenCentreX = kScreenWidth / 2;

// The craft picture ("SHIP", 38 x 29) and its centre, from the corner it is drawn at, as
// the turrets aim at it and the black holes pull it.
constexpr int32_t kCraftHeight = 29;
constexpr int32_t kCraftCentreX = 19;
constexpr int32_t kCraftCentreY = 14;
