/*
 * Looks keys up in both directions between scan codes and names. The first test walks the whole
 * table and sends each entry there and back; the second tries chosen codes and names, with some
 * that the table lacks.
 */
#include "frontend/screens/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(KeyNames, SeventySixKeysEachWithANameOfItsOwn) {
    // Sets drop duplicates, so their sizes match the table's only if no code and no name occurs
    // twice.
    std::set<int32_t> codes;
    std::set<std::string> names;
    for (const KeyName& key : KeyNames()) {
        codes.insert(key.scanCode);
        names.insert(key.name);
        EXPECT_STREQ(NameOfKey(key.scanCode), key.name);
        EXPECT_EQ(KeyOfName(key.name), key.scanCode) << key.name;
    }
    EXPECT_EQ(KeyNames().size(), 76u);
    EXPECT_EQ(codes.size(), 76u);
    EXPECT_EQ(names.size(), 76u) << "a name found is the key that was pressed";
}

TEST(KeyNames, KeysByCodeAndByName) {
    struct Case {
        int32_t code;
        const char* name;  // null: not in the table
    };
    const Case cases[] = {
        {0x02, "1"},        {0x0E, "Backspace"},  {0x1D, "Left Control"}, {0x2B, "\\"},
        {0x35, "/"},        {0x39, "Spacebar"},   {0x53, "Keypad ."},     {0x9D, "Right Control"},
        {0xB5, "Keypad /"}, {0xD0, "Down Arrow"}, {0x01, nullptr},        {0x3A, nullptr},
        {0x3B, nullptr},    {0x54, nullptr},      {0xD3, nullptr},        {0, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        if (c.name == nullptr) {
            EXPECT_EQ(NameOfKey(c.code), nullptr) << c.code << " cannot be bound";
        } else {
            EXPECT_STREQ(NameOfKey(c.code), c.name);
        }
    }
    // This is the label a key button shows while it waits for a key. It gives -1, and -1 is itself
    // no key in the cases above.
    EXPECT_EQ(KeyOfName("Press a Key"), -1);
    EXPECT_EQ(KeyOfName("up arrow"), -1) << "names are exact";
    EXPECT_EQ(KeyOfName(""), -1);
}

}  // namespace
