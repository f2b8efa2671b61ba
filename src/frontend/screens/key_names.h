#pragma once
// The keys the game can be played with, by scan code, and the name the options page shows
// for each. Every name is unique, so a key found by its name is the key that was pressed.
// Keys not in the table (Esc, Caps Lock, the function keys, ...) cannot be bound.
#include <cstddef>
#include <cstdint>
#include <span>

struct KeyName {
    int32_t scanCode;
    const char* name;
};

// The 76 keys, in the table's order.
std::span<const KeyName> KeyNames();

// The name of a scan code, or null for a key not in the table.
const char* NameOfKey(int32_t scanCode);
// The scan code of a name (exact), or -1.
int32_t KeyOfName(const char* name);
