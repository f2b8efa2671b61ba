/*
 * Holds one fixed set of colours and a roughness for each planet, and hands out a shared read-only
 * reference by planet number.
 */
#include "worlds.h"

const World& WorldOf(int planet) {
    static const World kWorlds[5] = {
        {palette::kBelt[0], Hex(0x9CE08A), Hex(0x4E9A5A), Hex(0x1F4A34), Hex(0x6CFF90),
         Hex(0x1E6E8C), 0.15},
        {palette::kBelt[1], Hex(0xE0F08A), Hex(0x8AA044), Hex(0x3C4A22), Hex(0xD0FF50),
         Hex(0x4A6A30), 0.35},
        {palette::kBelt[2], Hex(0xFFE6A0), Hex(0xC8924A), Hex(0x5C3A20), Hex(0xFFD040),
         Hex(0x8C5A3C), 0.55},
        {palette::kBelt[3], Hex(0xB08070), Hex(0x5A3A34), Hex(0x24161A), Hex(0xFF7030),
         Hex(0x3A1A14), 0.8},
        {palette::kBelt[4], Hex(0xE0A0D8), Hex(0x7A3A7A), Hex(0x2A1030), Hex(0xFF30C0),
         Hex(0x3A1050), 1.0},
    };
    // Planet 1 takes entry 0 and planet 5 entry 4, so callers must pass 1..5.
    return kWorlds[planet - 1];
}
