#pragma once
// Text from outside the game (a file's bytes, a path, a command-line argument) made safe to
// print on a terminal: printable ASCII stays as it is, every other byte (a NUL, a newline,
// an escape sequence's ESC, a byte of UTF-8) is written as \xNN.
#include <string>
#include <string_view>

namespace platform {

std::string Printable(std::string_view raw);

}  // namespace platform
