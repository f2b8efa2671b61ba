/*
 * Loads the shared text fonts and writes lines with them, one sprite frame per character. The
 * Print functions only choose a font, an advance and a first code, and PrintWithFont does the
 * drawing. Text printed before LoadFonts or after FreeFonts draws nothing, because the font
 * pointers are then null.
 */
#include "render/fonts.h"

#include <cstdio>
#include <cstring>

#include "render/display_surfaces.h"
#include "render/pixel_format.h"

Sprite* textFont = nullptr;
Sprite* textYFont = nullptr;
Sprite* textBFont = nullptr;
Sprite* smallTextFont = nullptr;
Sprite* smallTextBFont = nullptr;

namespace {

constexpr int32_t kGlyphs = 94;  // "!" to "~"
constexpr int32_t kLargeAdvance = 16;
constexpr int32_t kSmallAdvance = 10;
constexpr int32_t kDigitAdvance = 10;

void LoadFont(Sprite** font, int32_t width, int32_t height, const char* name, uint16_t key) {
    // Makes a repeated LoadFonts harmless: a font already loaded is kept, not leaked.
    if (*font == nullptr) {
        *font = new Sprite(width, height, kGlyphs, 1, backBuffer, name, key);
    }
}

void DeleteFont(Sprite** font) {
    delete *font;
    *font = nullptr;
}

}  // namespace

void PrintWithFont(Sprite* font, int32_t advance, int32_t firstCode, int32_t x, int32_t y,
                   const char* text) {
    if (font == nullptr || text == nullptr) {
        return;
    }
    for (int32_t i = 0; text[i] != '\0'; ++i) {
        const int32_t c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 126) {
            continue;
        }
        // Frames count from 1: in a text font "A" is 65 - 32 = 33 and "~" is 126 - 32 = 94, the
        // last glyph.
        font->SetFrame(c - firstCode, 1);
        font->Draw(x + i * advance, y);
    }
}

void LoadFonts() {
    LoadFont(&textFont, 16, 24, "TEXT", kKeyBlack);
    LoadFont(&textYFont, 16, 24, "TEXTY", kKeyBlack);
    LoadFont(&textBFont, 16, 24, "TEXTB", kKeyWhite);
    LoadFont(&smallTextFont, 9, 15, "SMALLTEXT", kKeyBlack);
    LoadFont(&smallTextBFont, 9, 15, "SMALLTEXTB", kKeyBlack);
}

void FreeFonts() {
    DeleteFont(&textFont);
    DeleteFont(&textYFont);
    DeleteFont(&textBFont);
    DeleteFont(&smallTextFont);
    DeleteFont(&smallTextBFont);
}

void PrintText(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textFont, kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintTextY(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textYFont, kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintTextB(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textBFont, kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintSmallText(int32_t x, int32_t y, const char* text) {
    PrintWithFont(smallTextFont, kSmallAdvance, kTextFirstCode, x, y, text);
}

void PrintTextCentred(int32_t y, const char* text) {
    if (text == nullptr) {
        return;
    }
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    // Five characters start at 400 - 80 / 2 = 360. Beyond 50 characters the start is negative,
    // left of the screen.
    PrintText(400 - (kLargeAdvance * length) / 2, y, text);
}

void PrintDigits(Sprite* digits, int32_t x, int32_t y, int32_t value) {
    // Just holds the longest 32-bit value, "-2147483648": 11 characters and the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    PrintWithFont(digits, kDigitAdvance, kDigitFirstCode, x, y, text);
}
