#pragma once
// The three colour keys, as 5-6-5 words: black, green ((0xFF >> (8 - greenShift)) <<
// (redShift - greenShift) on 5-6-5) and white (one font only). A pixel of a picture that
// holds its picture's key is not drawn. Shared with the picture generator (tools/artgen),
// which draws every picture to them: this header needs nothing but <cstdint>.
#include <cstdint>

constexpr uint16_t kKeyBlack = 0x0000;
constexpr uint16_t kKeyGreen = 0x07E0;
constexpr uint16_t kKeyWhite = 0xFFFF;
