#include "persist/options_file.h"

#include <array>
#include <string>
#include <vector>

#include "persist/little_endian.h"
#include "platform/atomic_write.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"

// Holds zeros until SetDefaultOptions or a load fills it.
OptionsRecord Options;

namespace {

namespace fs = std::filesystem;

// Scan codes of the default controls: Up, Left, Right, S, A.
constexpr int32_t kDefaultKeyBooster = 0xC8;
constexpr int32_t kDefaultKeyLeft = 0xCB;
constexpr int32_t kDefaultKeyRight = 0xCD;
constexpr int32_t kDefaultKeyShield = 0x1F;
constexpr int32_t kDefaultKeyPowerup = 0x1E;

// This order is the file layout: keyBooster, the fourth, takes bytes 12 to 15. Reordering changes
// the meaning of existing files, and the count times 4 must equal kOptionsFileSize, because
// OptionsToBytes writes without a bounds check.
std::array<Shared<int32_t>*, 8> Fields() {
    return {&Options.music,   &Options.altimeter, &Options.shieldBounce, &Options.keyBooster,
            &Options.keyLeft, &Options.keyRight,  &Options.keyShield,    &Options.keyPowerup};
}

}  // namespace

void SetDefaultOptions() {
    Options.music = 1;
    Options.altimeter = 1;
    Options.shieldBounce = 1;
    Options.keyBooster = kDefaultKeyBooster;
    Options.keyLeft = kDefaultKeyLeft;
    Options.keyRight = kDefaultKeyRight;
    Options.keyShield = kDefaultKeyShield;
    Options.keyPowerup = kDefaultKeyPowerup;
}

void OptionsToBytes(uint8_t bytes[kOptionsFileSize]) {
    uint8_t* at = bytes;
    for (Shared<int32_t>* field : Fields()) {
        PutLittleEndian32(at, field->load());
        at += 4;
    }
}

void OptionsFromBytes(const uint8_t* bytes, int count) {
    uint8_t image[kOptionsFileSize];
    // Starting from the current values lets a short image merge in. With a count of 6, music is
    // replaced whole and altimeter takes only its two low bytes from the file.
    OptionsToBytes(image);
    for (int i = 0; i < count && i < kOptionsFileSize; ++i) {
        image[i] = bytes[i];
    }
    const uint8_t* at = image;
    for (Shared<int32_t>* field : Fields()) {
        field->store(GetLittleEndian32(at));
        at += 4;
    }
}

namespace {

// The settings from the file; `writeBack`: the defaults written to a file missing or empty.
void ReadOptionsFile(const fs::path& path, bool writeBack) {
    // A read-only file is one the game cannot open as it opens this one, to read and write.
    if (platform::IsReadOnly(path.string())) {
        SetDefaultOptions();
        return;
    }
    std::vector<uint8_t> bytes;
    const platform::FileRead read =
        platform::ReadFileStart(path.string(), kOptionsFileSize, &bytes);
    if (read == platform::FileRead::kRefused) {
        SetDefaultOptions();  // and the file, whatever it is, is left alone
        return;
    }
    if (bytes.empty()) {  // missing or empty
        SetDefaultOptions();
        if (writeBack) {
            SaveOptionsFile(path);
        }
        return;
    }
    OptionsFromBytes(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void LoadOptionsFile(const fs::path& path) {
    ReadOptionsFile(path, true);
}

int SaveOptionsFile(const fs::path& path) {
    // Tested explicitly because a rename needs write permission on the folder, not on the file it
    // replaces.
    if (platform::IsReadOnly(path.string())) {
        return 0;
    }
    uint8_t bytes[kOptionsFileSize];
    OptionsToBytes(bytes);
    return platform::WriteFileAtomically(path.string(), bytes, sizeof bytes) ? 1 : 0;
}

void LoadOptions() {
    LoadOptionsFile(platform::GamePath("options.dat"));
}

void ReadOptions() {
    ReadOptionsFile(platform::GamePath("options.dat"), false);
}

int SaveOptions() {
    return SaveOptionsFile(platform::GamePath("options.dat"));
}
