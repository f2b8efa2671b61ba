// registry.ini as the player's disk may hold it. The name read is at most 10 characters,
// NUL-padded; whatever else the file held, the name saved and the reminder hidden read back
// as they were written. A file larger than the store reads (64 KB) holds no values, and is
// not written over.
#include <cstring>
#include <filesystem>

#include "fuzz_support.h"
#include "persist/player_settings.h"
#include "platform/settings_store.h"

namespace {

constexpr size_t kMostFileBytes = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome();
    const std::string path = platform::SettingsStore::FilePath();
    WriteFuzzFile(path, data, size);
    char name[kPlayerNameLength + 1];
    std::memset(name, 'x', sizeof name);
    const int reminder = LoadPlayerSettings(name);
    FUZZ_CHECK(reminder == 0 || reminder == 1);
    FUZZ_CHECK(name[kPlayerNameLength] == 0);
    if (size > kMostFileBytes) {
        FUZZ_CHECK(reminder == 1 && std::strcmp(name, "Player") == 0);
        SavePlayerName("Other");
        HideReminder();
        FUZZ_CHECK(std::filesystem::file_size(path) == size);
        return 0;
    }

    SavePlayerName(name);
    HideReminder();
    char again[kPlayerNameLength + 1];
    FUZZ_CHECK(LoadPlayerSettings(again) == 0);
    FUZZ_CHECK(std::strcmp(again, name) == 0);
    return 0;
}
