#pragma once
// The HUD's numbers in the level's two digit fonts: a number as it is, and a number in a
// field of digits, with leading zeros written by the same digit writer: 75 in four digits
// is "0075". A number longer than the field runs on to the right.
#include <cstdint>

// The value as "%d" in digitSprite ("DIGITAL") or digitRSprite ("DIGITALR"), advance 10.
void PrintNumber(int32_t x, int32_t y, int32_t value);
void PrintNumberR(int32_t x, int32_t y, int32_t value);

// One "0" for each of 10^(digits-1) .. 10 that is above the value, then the value.
// Red digits (the "DIGITALR" writer) when `red` is set. Values are 0 or more.
void PrintPaddedNumber(int32_t x, int32_t y, int32_t value, int32_t digits, bool red);
