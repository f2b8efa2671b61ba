#pragma once
// The player's settings and "options.dat", their raw 32-byte image: eight little-endian
// 32-bit integers in the order below, no header. Read at start-up, before every level and
// by the front end; written when the player saves them.
#include <cstdint>
#include <filesystem>

#include "platform/shared_value.h"

constexpr int kOptionsFileSize = 32;

struct OptionsRecord {
    Shared<int32_t> music{0};         // 1: sound audible; 0: every sound silent
    Shared<int32_t> altimeter{0};     // 1: drawn; 0: hidden (+5 % score)
    Shared<int32_t> shieldBounce{0};  // 1: bounce; 0: pass through (-20 % score)
    Shared<int32_t> keyBooster{0};    // key scan codes
    Shared<int32_t> keyLeft{0};
    Shared<int32_t> keyRight{0};
    Shared<int32_t> keyShield{0};
    Shared<int32_t> keyPowerup{0};
};

extern OptionsRecord Options;

void SetDefaultOptions();

// The file's image of Options, and Options from such an image. `count` bytes are taken
// from the start of the image; the rest of Options keeps what it held.
void OptionsToBytes(uint8_t bytes[kOptionsFileSize]);
void OptionsFromBytes(const uint8_t* bytes, int count);

// Reads the settings: a missing or empty file gets the defaults, written back at once; a
// file that cannot be opened or read (read-only, unreadable, a FIFO, a folder, a device)
// gives the defaults and is left alone; a short file replaces only the bytes it holds;
// bytes past the 32nd are not read.
void LoadOptionsFile(const std::filesystem::path& path);
// Replaces the file atomically with the image of Options. 1 when written, 0 when the
// file is read-only or any write, flush or rename fails (the old file then stays).
int SaveOptionsFile(const std::filesystem::path& path);

// The same on the player's "options.dat".
void LoadOptions();
// LoadOptions for a run that writes nothing (one watching a replay): a missing or empty
// file gives the defaults and stays as it is.
void ReadOptions();
int SaveOptions();
