/*
 * Recognises text by exact pixel comparison: each cell is tried as bare background, then as each
 * glyph from '!' to '~', and the first match wins. Read joins the cells into a line and
 * ReadTrimmed cuts its outer spaces.
 */
#include "support/screen_text.h"

#include "render/sprite.h"

namespace screen_text {

namespace {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr char kFirstGlyph = '!';
constexpr char kLastGlyph = '~';

// Whether the cell at (x, y) shows exactly the glyph of `c` (a space: none) over the
// background: the glyph's opaque pixels, and the background where it is clear.
bool CellShows(const uint16_t* screen, const Sprite& font, char c, int32_t x, int32_t y,
               const uint16_t* background) {
    const uint16_t key = static_cast<uint16_t>(font.colorKey[0]);
    const int32_t sheetWidth = font.sheet->Width();
    // Glyphs stand side by side from '!' on: 'A' is 65 - 33 = 32, so with 10-pixel frames it
    // starts at column 320.
    const int32_t left = (c - kFirstGlyph) * font.frameWidth;
    for (int32_t row = 0; row < font.frameHeight; ++row) {
        for (int32_t column = 0; column < font.frameWidth; ++column) {
            const int32_t sx = x + column, sy = y + row;
            if (sx < 0 || sx >= kScreenWidth || sy < 0 || sy >= kScreenHeight) {
                // Pixels off the screen are not compared, so a cell wholly outside reads as a
                // space.
                continue;
            }
            const int32_t i = sy * kScreenWidth + sx;
            const uint16_t under = background != nullptr ? background[i] : 0;
            const uint16_t glyph =
                c == ' ' ? key : font.sheet->Pixels()[row * sheetWidth + left + column];
            if (screen[i] != (glyph == key ? under : glyph)) {
                return false;
            }
        }
    }
    return true;
}

char ReadCell(const uint16_t* screen, const Sprite& font, int32_t x, int32_t y,
              const uint16_t* background) {
    // The space goes first, or a cell with nothing to compare would match '!'.
    if (CellShows(screen, font, ' ', x, y, background)) {
        return ' ';
    }
    for (char c = kFirstGlyph; c <= kLastGlyph; ++c) {
        if (CellShows(screen, font, c, x, y, background)) {
            return c;
        }
    }
    return '?';
}

}  // namespace

std::string Read(const uint16_t* screen, const Sprite& font, int32_t advance, int32_t x, int32_t y,
                 int32_t cells, const uint16_t* background) {
    std::string text;
    for (int32_t i = 0; i < cells; ++i) {
        // If the advance is narrower than a glyph, a neighbour's opaque pixels fall inside this
        // cell and can spoil the exact match.
        text += ReadCell(screen, font, x + i * advance, y, background);
    }
    return text;
}

std::string ReadTrimmed(const uint16_t* screen, const Sprite& font, int32_t advance, int32_t x,
                        int32_t y, int32_t cells, const uint16_t* background) {
    const std::string text = Read(screen, font, advance, x, y, cells, background);
    const size_t first = text.find_first_not_of(' ');
    // No cells at all, or nothing but spaces.
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace screen_text
