/*
 * Prints numbers in the level's digit sprites, padding with single zeros before the value.
 */
#include "game/hud/padded_number.h"

#include "game/level_sprites.h"
#include "render/fonts.h"

namespace {

constexpr int32_t kDigitAdvance = 10;
constexpr int32_t kDecimal = 10;  // a digit's place is ten times the one after it

}  // namespace

void PrintNumber(int32_t x, int32_t y, int32_t value) {
    PrintDigits(digitSprite.get(), x, y, value);
}

void PrintNumberR(int32_t x, int32_t y, int32_t value) {
    PrintDigits(digitRSprite.get(), x, y, value);
}

void PrintPaddedNumber(int32_t x, int32_t y, int32_t value, int32_t digits, bool red) {
    void (*print)(int32_t, int32_t, int32_t) = red ? PrintNumberR : PrintNumber;
    int32_t place = 1;
    for (int32_t i = 1; i < digits; ++i) {
        place *= kDecimal;
    }
    // For 75 in four digits, 1000 and 100 each print a zero and 75 follows at x + 20. Stopping at
    // 10 leaves a value of 0 its own last digit.
    for (; place >= kDecimal; place /= kDecimal) {
        if (place > value) {
            print(x, y, 0);
            x += kDigitAdvance;
        }
    }
    print(x, y, value);
}
