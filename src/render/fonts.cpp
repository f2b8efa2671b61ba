/*
 * Turns text into sprite draws: the Print functions pick a font, an advance and a first code, and
 * PrintWithFont draws one frame per byte. LoadFonts must run first, with the back buffer made;
 * until then the lines print nothing.
 */
#include "render/fonts.h"

#include <cstdio>
#include <cstring>

#include "render/bitmap_catalogue.h"
#include "render/display_surfaces.h"

Fonts fonts;

// These references bind to the members of fonts, so FreeFonts must assign into that object, not
// replace it.
std::unique_ptr<Sprite>& textFont = fonts.textFont;
std::unique_ptr<Sprite>& textYFont = fonts.textYFont;
std::unique_ptr<Sprite>& textBFont = fonts.textBFont;
std::unique_ptr<Sprite>& smallTextFont = fonts.smallTextFont;
std::unique_ptr<Sprite>& smallTextBFont = fonts.smallTextBFont;

namespace {

constexpr int32_t kLargeAdvance = 16;
constexpr int32_t kSmallAdvance = 10;
constexpr int32_t kDigitAdvance = 10;

// A font's picture is a row of its 94 glyphs, "!" to "~", as the picture table gives it.
void LoadFont(std::unique_ptr<Sprite>& font, const char* name) {
    if (font == nullptr) {
        font.reset(CreateCatalogueSprite(FindCataloguePicture(name), backBuffer));
    }
}

}  // namespace

void PrintWithFont(Sprite* font, int32_t advance, int32_t firstCode, int32_t x, int32_t y,
                   const char* text) {
    if (font == nullptr || text == nullptr) {
        return;
    }
    for (int32_t i = 0; text[i] != '\0'; ++i) {
        // Through unsigned char, bytes from 128 up stay positive and fail the c > 126 test.
        const int32_t c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 126) {
            continue;
        }
        // "A" is 65, so a text font shows frame 33.
        font->SetFrame(c - firstCode, 1);
        font->Draw(x + i * advance, y);
    }
}

void LoadFonts() {
    LoadFont(textFont, "TEXT");
    LoadFont(textYFont, "TEXTY");
    LoadFont(textBFont, "TEXTB");
    LoadFont(smallTextFont, "SMALLTEXT");
    LoadFont(smallTextBFont, "SMALLTEXTB");
}

void FreeFonts() {
    fonts = Fonts{};
}

void PrintText(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textFont.get(), kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintTextY(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textYFont.get(), kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintTextB(int32_t x, int32_t y, const char* text) {
    PrintWithFont(textBFont.get(), kLargeAdvance, kTextFirstCode, x, y, text);
}

void PrintSmallText(int32_t x, int32_t y, const char* text) {
    PrintWithFont(smallTextFont.get(), kSmallAdvance, kTextFirstCode, x, y, text);
}

void PrintTextCentred(int32_t y, const char* text) {
    if (text == nullptr) {
        return;
    }
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    // Five characters take 80 pixels, so the line starts at 360.
    PrintText(400 - (kLargeAdvance * length) / 2, y, text);
}

void PrintDigits(Sprite* digits, int32_t x, int32_t y, int32_t value) {
    // Room for the longest value, "-2147483648": 11 characters and the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    // "0" is 48, so frame 1; "-" is 45, so frame -2, off the sheet.
    PrintWithFont(digits, kDigitAdvance, kDigitFirstCode, x, y, text);
}
