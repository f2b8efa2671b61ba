#pragma once
// The colours of the art direction, and the small colour arithmetic every family uses.
#include <algorithm>
#include <cstdint>

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1, sRGB
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scale(Rgb c, double k) {
    return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
            std::clamp(c.b * k, 0.0, 1.0)};
}

inline Rgba Opaque(Rgb c) {
    return {c.r, c.g, c.b, 1.0};
}
inline Rgba WithAlpha(Rgb c, double a) {
    return {c.r, c.g, c.b, a};
}
constexpr Rgba kClear{0, 0, 0, 0};

// Piecewise-linear ramp through n colours, t in 0..1.
template <int N>
Rgb Ramp(const Rgb (&stops)[N], double t) {
    t = std::clamp(t, 0.0, 1.0) * (N - 1);
    int i = std::min(static_cast<int>(t), N - 2);
    return Mix(stops[i], stops[i + 1], t - i);
}

namespace palette {
// Craft
constexpr Rgb kHullLight = Hex(0xD8F4FF);
constexpr Rgb kHullMid = Hex(0x5EC8E8);
constexpr Rgb kHullDark = Hex(0x1E6E8C);
constexpr Rgb kCockpit = Hex(0xFFE27A);
constexpr Rgb kHitWhite = Hex(0xFFFFFF);
constexpr Rgb kHitRed = Hex(0xFF5A5A);
constexpr Rgb kShieldRing = Hex(0x7FE9FF);
constexpr Rgb kShieldSparkle = Hex(0xC8F7FF);
// Rock
constexpr Rgb kRockMid = Hex(0xC89060);
constexpr Rgb kRockDark = Hex(0x8C5A3C);
constexpr Rgb kRockDeep = Hex(0x4A2E22);
constexpr Rgb kRockHighlight = Hex(0xF0C08A);
// Fire, hottest first
constexpr Rgb kFireWhite = Hex(0xFFF6C8);
constexpr Rgb kFireYellow = Hex(0xFFC040);
constexpr Rgb kFireOrange = Hex(0xFF7020);
constexpr Rgb kFireRed = Hex(0xB02010);
constexpr Rgb kSmoke = Hex(0x4A4040);
// Radiation belts, planet 1 to 5
constexpr Rgb kBelt[5] = {Hex(0x40FF80), Hex(0xC0FF40), Hex(0xFFD040), Hex(0xFF7030),
                          Hex(0xFF30C0)};
// Photons and turrets
constexpr Rgb kPhoton = Hex(0xFF60FF);
constexpr Rgb kPhotonCore = Hex(0xFFFFFF);
constexpr Rgb kMetalLight = Hex(0x9AA4B0);
constexpr Rgb kMetalMid = Hex(0x5A6470);
constexpr Rgb kMetalDark = Hex(0x2C3038);
// Black hole
constexpr Rgb kSwirlDeep = Hex(0x6030A0);
constexpr Rgb kSwirlBright = Hex(0xB070FF);
// Supernova
constexpr Rgb kNovaCore = Hex(0xFFFFFF);
constexpr Rgb kNovaYellow = Hex(0xFFF0A0);
constexpr Rgb kNovaOrange = Hex(0xFF9040);
constexpr Rgb kShock = Hex(0xA0E0FF);
// Mines
constexpr Rgb kMineCasing = Hex(0x606870);
constexpr Rgb kMineLamp = Hex(0xFF3030);
// Powerups
constexpr Rgb kBadge = Hex(0x203040);
constexpr Rgb kBadgeRim = Hex(0x7FE9FF);
// HUD and menus
constexpr Rgb kPanel = Hex(0x101C2C);
constexpr Rgb kFrame = Hex(0x3A6A8C);
constexpr Rgb kText = Hex(0xE8F6FF);
constexpr Rgb kAccent = Hex(0xFFD040);
constexpr Rgb kWarning = Hex(0xFF5050);
constexpr Rgb kIntact = Hex(0x4CE07A);  // a part of the craft in working order
// Fonts
constexpr Rgb kFontText = Hex(0xE8F6FF);
constexpr Rgb kFontYellow = Hex(0xFFD040);
constexpr Rgb kFontDark = Hex(0x102030);
constexpr Rgb kFontSmall = Hex(0xC8DCEC);
// The darkest colour that stays opaque on a black key: (8, 8, 8) in 5-6-5, lifted a little
// inside that level so that a blend with it never rounds down to a darker one.
constexpr Rgb kDarkest = Hex(0x0C0A0C);
}  // namespace palette
