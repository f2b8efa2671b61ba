/*
 * Translates between scan codes and key names through one constant table, searched from the top in
 * both directions. Showing a binding goes from code to name, and saving one goes from name back to
 * code, so the two searches must stay exact inverses. That holds only while no code and no name
 * occurs twice in the table.
 */
#include "frontend/screens/key_names.h"

#include <cstring>

namespace {

// clang-format off
constexpr KeyName kKeyNames[] = {
    {0x02, "1"}, {0x03, "2"}, {0x04, "3"}, {0x05, "4"}, {0x06, "5"},
    {0x07, "6"}, {0x08, "7"}, {0x09, "8"}, {0x0A, "9"}, {0x0B, "0"},
    {0x0C, "-"}, {0x0D, "="}, {0x0E, "Backspace"}, {0x0F, "Tab"},
    {0x10, "Q"}, {0x11, "W"}, {0x12, "E"}, {0x13, "R"}, {0x14, "T"},
    {0x15, "Y"}, {0x16, "U"}, {0x17, "I"}, {0x18, "O"}, {0x19, "P"},
    {0x1A, "["}, {0x1B, "]"}, {0x1C, "Enter"}, {0x1D, "Left Control"},
    {0x1E, "A"}, {0x1F, "S"}, {0x20, "D"}, {0x21, "F"}, {0x22, "G"},
    {0x23, "H"}, {0x24, "J"}, {0x25, "K"}, {0x26, "L"},
    {0x27, ";"}, {0x28, "'"}, {0x29, "`"}, {0x2A, "Left Shift"}, {0x2B, "\\"},
    {0x2C, "Z"}, {0x2D, "X"}, {0x2E, "C"}, {0x2F, "V"}, {0x30, "B"}, {0x31, "N"}, {0x32, "M"},
    {0x33, ","}, {0x34, "."}, {0x35, "/"}, {0x36, "Right Shift"}, {0x37, "Keypad *"},
    {0x38, "Left Alt"}, {0x39, "Spacebar"},
    {0x47, "Keypad 7"}, {0x48, "Keypad 8"}, {0x49, "Keypad 9"}, {0x4A, "Keypad -"},
    {0x4B, "Keypad 4"}, {0x4C, "Keypad 5"}, {0x4D, "Keypad 6"}, {0x4E, "Keypad +"},
    {0x4F, "Keypad 1"}, {0x50, "Keypad 2"}, {0x51, "Keypad 3"}, {0x52, "Keypad 0"},
    {0x53, "Keypad ."},
    // Keypad "/" has a name of its own: were it "/", saving it would bind the main "/".
    {0x9D, "Right Control"}, {0xB5, "Keypad /"}, {0xB8, "Right Alt"},
    {0xC8, "Up Arrow"}, {0xCB, "Left Arrow"}, {0xCD, "Right Arrow"}, {0xD0, "Down Arrow"},
};
// clang-format on

}  // namespace

std::span<const KeyName> KeyNames() {
    return kKeyNames;
}

// The returned pointer is to a string literal, so a button's label may keep it. Left and right
// keys differ by code: 0x1D gives "Left Control", 0x9D gives "Right Control".
const char* NameOfKey(int32_t scanCode) {
    for (const KeyName& key : kKeyNames) {
        if (key.scanCode == scanCode) {
            return key.name;
        }
    }
    return nullptr;
}

// The whole name must match, case included: "7" gives 0x08 and "Keypad 7" gives 0x47, while a
// label such as "Key 59" gives -1.
int32_t KeyOfName(const char* name) {
    for (const KeyName& key : kKeyNames) {
        if (std::strcmp(key.name, name) == 0) {
            return key.scanCode;
        }
    }
    return -1;
}
