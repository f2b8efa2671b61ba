#pragma once
// The bitmap fonts: one glyph a frame, in one row, "!" (33) first and "~" (126) last, and
// the two digit fonts "0" to "9". Each function writes a left-aligned line from (x, y) with
// a fixed advance per byte; callers centre a line themselves.
#include <cstdint>
#include <memory>

#include "render/sprite.h"

// The text fonts live from start-up to shutdown, shared by the front end and the game.
struct Fonts {
    std::unique_ptr<Sprite> textFont;        // "TEXT", 16x24
    std::unique_ptr<Sprite> textYFont;       // "TEXTY", the same in the second colour
    std::unique_ptr<Sprite> textBFont;       // "TEXTB", dark glyphs on the white key
    std::unique_ptr<Sprite> smallTextFont;   // "SMALLTEXT", 9x15
    std::unique_ptr<Sprite> smallTextBFont;  // "SMALLTEXTB", loaded but never drawn
};

extern Fonts fonts;

// Each font by its name, in the struct that owns it.
extern std::unique_ptr<Sprite>& textFont;
extern std::unique_ptr<Sprite>& textYFont;
extern std::unique_ptr<Sprite>& textBFont;
extern std::unique_ptr<Sprite>& smallTextFont;
extern std::unique_ptr<Sprite>& smallTextBFont;

// Creates each text font that does not exist yet, drawing on the back buffer.
void LoadFonts();
// Deletes the text fonts.
void FreeFonts();

// Text fonts start at "!" in frame 1, so a space falls on frame 0, left of the sheet;
// digit fonts start at "0". Such frames, and any past the sheet, draw nothing.
constexpr int32_t kTextFirstCode = 32;   // byte c is frame c - 32
constexpr int32_t kDigitFirstCode = 47;  // byte c is frame c - 47

// A line in any font: byte i with code c in 32..126 is frame (c - firstCode, 1) at
// (x + i * advance, y); other bytes draw nothing. Every byte advances the pen. A null
// font or text draws nothing.
void PrintWithFont(Sprite* font, int32_t advance, int32_t firstCode, int32_t x, int32_t y,
                   const char* text);

// Bytes outside 32..126 draw nothing; a space has no glyph. Every byte advances the pen.
void PrintText(int32_t x, int32_t y, const char* text);       // advance 16
void PrintTextY(int32_t x, int32_t y, const char* text);      // advance 16
void PrintTextB(int32_t x, int32_t y, const char* text);      // advance 16
void PrintSmallText(int32_t x, int32_t y, const char* text);  // advance 10

// A line of the "TEXT" font centred on the screen, as the menus centre their titles:
// x = 400 - (16 * length) / 2.
void PrintTextCentred(int32_t y, const char* text);

// The value as "%d" in a digit font ("0" to "9", such as the level's "DIGITAL"), advance
// 10. A minus sign has no glyph: it leaves a gap. A null font draws nothing.
void PrintDigits(Sprite* digits, int32_t x, int32_t y, int32_t value);
