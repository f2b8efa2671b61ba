/*
 * Checks how raw bytes are made printable: printable ASCII passes unchanged, backslash included,
 * while control bytes and those from 0x7F up become \x and two lower-case hex digits.
 */
#include "platform/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Printable, PrintableAsciiStaysAndEveryOtherByteIsEscaped) {
    struct Case {
        std::string raw;
        const char* printed;
    };
    // The length 11 is given because the text would otherwise end at its zero byte.
    const Case cases[] = {
        {"volume = 80 # a [comment] with \\ and `quotes`",
         "volume = 80 # a [comment] with \\ and `quotes`"},
        {std::string("vol\0ume = 1", 11), "vol\\x00ume = 1"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"line\r\nnext\ttab", "line\\x0d\\x0anext\\x09tab"},
        {"caf\xc3\xa9 \x7f\xff", "caf\\xc3\\xa9 \\x7f\\xff"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Printable(c.raw), c.printed);
    }
}

}  // namespace
