/*
 * Rewrites a byte string for printing, so a newline (0x0A) becomes \x0a.
 */
#include "platform/printable.h"

namespace platform {

std::string Printable(std::string_view raw) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size());
    // Unsigned, so 0xC3 indexes kHex with 12 and 3, never a negative number.
    for (unsigned char c : raw) {
        if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
