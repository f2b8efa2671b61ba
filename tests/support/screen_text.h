#pragma once
// Text read back from an 800x600 picture as a player reads it: each cell of a line is
// told by the glyph of the font that it shows, whatever the program meant to write.
#include <cstdint>
#include <string>

class Sprite;

namespace screen_text {

// The characters shown in `cells` cells of `advance` pixels from (x, y) on, each cell as
// large as the font's glyphs. A cell reads as the character whose glyph it shows exactly
// over the background (an 800x600 picture; black when null): the glyph's opaque pixels,
// the background where the glyph is clear. It reads as a space where it shows the
// background alone, and as "?" where it shows anything else.
std::string Read(const uint16_t* screen, const Sprite& font, int32_t advance, int32_t x, int32_t y,
                 int32_t cells, const uint16_t* background = nullptr);

// The same without the spaces at its ends.
std::string ReadTrimmed(const uint16_t* screen, const Sprite& font, int32_t advance, int32_t x,
                        int32_t y, int32_t cells, const uint16_t* background = nullptr);

}  // namespace screen_text
