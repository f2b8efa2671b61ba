/*
 * Checks the text and number printing by reading back the pixels it leaves on an 800x600 surface.
 * The fixture puts hand-made sheets into the shared font pointers, and each glyph is filled with a
 * word naming its font and cell, so Cells can turn a screen row back into glyph numbers. The last
 * test loads the real fonts instead, which draw to the shared backBuffer, so that must be set
 * before LoadFonts.
 */
#include "render/fonts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "hand_sheets.h"
#include "render/display_surfaces.h"

namespace {

using render_test::MakeSheet;
using render_test::MakeSprite;

// Every pixel of glyph cell n of font `tag` holds 0x8000 | tag << 7 | n, so the screen
// tells which glyph of which font is where.
std::unique_ptr<Sprite> GlyphSheet(platform::Surface* target, int32_t tag, int32_t w, int32_t h,
                                   int32_t cells) {
    // For tag 3 and 16-pixel cells, x = 520 lies in cell 32 and gives 0x8000 | 0x180 | 0x20 =
    // 0x81A0. The top bit keeps even cell 0 different from the cleared screen, and the highest
    // cell, 93, fits in the seven bits below the tag.
    return MakeSprite(w, h, cells, 1, target, 0, MakeSheet(w * cells, h, [=](int32_t x, int32_t) {
                          return static_cast<uint16_t>(0x8000 | tag << 7 | x / w);
                      }));
}

enum Tag { kText = 1, kTextY, kTextB, kSmall, kDigit, kDigitR };

// The text fonts are shared pointers outside the fixture, while the digit sheets belong to it
// because PrintDigits takes its sheet as an argument.
class Fonts : public testing::Test {
protected:
    void SetUp() override {
        target = platform::Surface::Create(800, 600);
        textFont = GlyphSheet(target.get(), kText, 16, 24, 94);
        textYFont = GlyphSheet(target.get(), kTextY, 16, 24, 94);
        textBFont = GlyphSheet(target.get(), kTextB, 16, 24, 94);
        smallTextFont = GlyphSheet(target.get(), kSmall, 9, 15, 94);
        digits = GlyphSheet(target.get(), kDigit, 9, 13, 10);
        digitsR = GlyphSheet(target.get(), kDigitR, 9, 13, 10);
    }
    // The font pointers outlive the test, but their sprites draw to `target`, which goes with the
    // fixture, so they are freed first.
    void TearDown() override { FreeFonts(); }

    // What the screen shows along row y from x on, one entry a cell: the glyph cell drawn
    // there, or "." for none; every glyph must come from font `tag` and fill its cell.
    std::string Cells(int32_t x, int32_t y, int32_t advance, int32_t width, int32_t count,
                      int32_t tag) {
        std::string shown;
        for (int32_t i = 0; i < count; ++i) {
            uint16_t word = target->Pixels()[y * 800 + x + i * advance];
            // The last pixel of the cell must match its first, which shows that the glyph is drawn
            // in its full width; for a blank cell both must be 0.
            EXPECT_EQ(target->Pixels()[y * 800 + x + i * advance + width - 1], word);
            if (word == 0) {
                shown += ".";
                continue;
            }
            // Takes bits 7 to 14, the tag, and leaves out the marker in bit 15.
            EXPECT_EQ((word >> 7) & 0xFF, tag);
            // A glyph adds its number and a space, a blank cell only a dot, so "32 .33 ." reads as
            // cell 32, a blank, cell 33, a blank.
            shown += std::to_string(word & 0x7F) + " ";
        }
        return shown;
    }

    std::unique_ptr<platform::Surface> target;
    std::unique_ptr<Sprite> digits, digitsR;
};

TEST_F(Fonts, EachByteTakesOneCellAndOnlyPrintableOnesDraw) {
    // The cell is the character code less 33: '!' is 0, 'A' is 65 - 33 = 32 and '~' is 93. Any
    // other byte draws nothing but still moves on by one cell. The small font has 9-pixel glyphs
    // set 10 apart.
    struct {
        const char* what;
        void (*print)(int32_t, int32_t, const char*);
        // The literals with a hex escape are split before the B, which is itself a hex digit and
        // would be taken into the escape.
        const char* text;
        int32_t tag, advance, width;
        const char* shown;  // glyph cell per screen cell, "." for none
    } const cases[] = {
        {"A, space, B", PrintText, "A B", kText, 16, 16, "32 .33 ."},
        {"second colour", PrintTextY, "!~", kTextY, 16, 16, "0 93 .."},
        {"white key", PrintTextB, "!~", kTextB, 16, 16, "0 93 .."},
        {"a tab", PrintText, "A\tB", kText, 16, 16, "32 .33 ."},
        {"a byte above 126", PrintText,
         "A\xC8"
         "B",
         kText, 16, 16, "32 .33 ."},
        {"DEL", PrintText,
         "A\x7F"
         "B",
         kText, 16, 16, "32 .33 ."},
        {"the empty string", PrintText, "", kText, 16, 16, "...."},
        {"small font", PrintSmallText, "ab c", kSmall, 10, 9, "64 65 .66 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->Fill(0);
        c.print(100, 200, c.text);
        EXPECT_EQ(Cells(100, 200, c.advance, c.width, 4, c.tag), c.shown);
    }
}

TEST_F(Fonts, ACentredLineStartsEightPixelsACharacterLeftOfTheMiddle) {
    // The start is 400 - 8 * length: "Options" has 7 characters and starts at 400 - 56 = 344.
    // Empty and null texts draw nothing.
    struct {
        const char* text;
        int32_t x;
        const char* shown;  // from the cell before the line's first
    } const cases[] = {
        {"A", 392, ".32 ."},
        {"Options", 344, ".46 79 83 72 78 77 82 ."},
        {"", 400, ".."},
        {nullptr, 400, ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        target->Fill(0);
        PrintTextCentred(300, c.text);
        // One cell more on either side of the line, both of which must be blank; null is sorted
        // out before strlen, which cannot take it.
        const int32_t cells = c.text == nullptr ? 2 : static_cast<int32_t>(std::strlen(c.text)) + 2;
        EXPECT_EQ(Cells(c.x - 16, 300, 16, 16, cells, kText), c.shown);
    }
}

TEST_F(Fonts, NumbersDrawWithTheDigitFontsAndLeaveAGapForTheSign) {
    // The sign takes a cell but has no glyph, so -5 shows a gap and then 5. INT32_MIN needs the
    // sign and ten digits, and its positive counterpart does not fit in an int32_t.
    struct {
        const char* what;
        int32_t value, tag, cells;
        const char* shown;
    } const cases[] = {
        {"-5", -5, kDigit, 3, ".5 ."},
        {"0", 0, kDigit, 3, "0 .."},
        {"907, second colour", 907, kDigitR, 3, "9 0 7 "},
        {"the lowest value fills eleven cells", INT32_MIN, kDigit, 12, ".2 1 4 7 4 8 3 6 4 8 ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->Fill(0);
        PrintDigits(c.tag == kDigitR ? digitsR.get() : digits.get(), 300, 100, c.value);
        EXPECT_EQ(Cells(300, 100, 10, 9, c.cells, c.tag), c.shown);
    }
}

TEST_F(Fonts, MissingFontsDrawNothing) {
    // Setting the pointer to null frees the hand-made font. The small font is still there, so its
    // call below tests a null text instead.
    textFont = nullptr;
    target->Fill(0);
    PrintText(10, 10, "A");
    PrintDigits(nullptr, 10, 50, 1);
    PrintSmallText(10, 90, nullptr);
    EXPECT_EQ(Cells(10, 10, 16, 16, 1, kText), ".");
    EXPECT_EQ(Cells(10, 50, 10, 9, 1, kDigit), ".");
}

TEST(FontLoading, LoadsEachFontOnceAndFreesThemAll) {
    auto target = platform::Surface::Create(800, 600);
    // backBuffer is shared with the other tests, so its value is kept and put back at the end,
    // before `target` is destroyed.
    platform::Surface* const savedBackBuffer = backBuffer;
    backBuffer = target.get();
    LoadFonts();
    Sprite* first[] = {textFont.get(), textYFont.get(), textBFont.get(), smallTextFont.get(),
                       smallTextBFont.get()};
    LoadFonts();
    Sprite* second[] = {textFont.get(), textYFont.get(), textBFont.get(), smallTextFont.get(),
                        smallTextBFont.get()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(first[i], nullptr);
        // The same addresses after the second LoadFonts show that fonts already loaded are kept,
        // not replaced.
        EXPECT_EQ(first[i], second[i]);
        EXPECT_EQ(first[i]->target, target.get());
    }
    EXPECT_STREQ(textBFont->resourceName, "TEXTB");
    EXPECT_EQ(textBFont->colorKey[0], 0xFFFFu);
    EXPECT_EQ(smallTextFont->frameWidth, 9);
    FreeFonts();
    // The list holds pointers to the font pointers, since a unique_ptr cannot be copied into it.
    for (const std::unique_ptr<Sprite>* font :
         {&textFont, &textYFont, &textBFont, &smallTextFont, &smallTextBFont}) {
        EXPECT_EQ(*font, nullptr);
    }
    backBuffer = savedBackBuffer;
}

}  // namespace
