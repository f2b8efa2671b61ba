#pragma once
// The game's files hold their 32-bit integers little-endian, lowest byte first, whatever
// the machine's own order.
#include <cstdint>

inline void PutLittleEndian32(uint8_t* bytes, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

inline int32_t GetLittleEndian32(const uint8_t* bytes) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    }
    return static_cast<int32_t>(v);
}
