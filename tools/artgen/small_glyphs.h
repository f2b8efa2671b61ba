#pragma once
// The small text font's glyphs drawn by hand, for the letters the font's hinting at its
// 9x15 cell reduces to another's shape.
#include <span>

// A glyph drawn pixel by pixel: the rows of its body's room in the cell (6 pixels wide
// from the cell's second column, 12 rows from its second, the rest left to the outline
// and the shadow) from the top, '#' where the body lies; rows left out are empty.
struct DrawnGlyph {
    char c;
    const char* rows[12];
};

std::span<const DrawnGlyph> SmallDrawnGlyphs();
