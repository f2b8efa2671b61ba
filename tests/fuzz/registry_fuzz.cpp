// registry.ini as the player's disk may hold it. The name read is at most 10 characters,
// NUL-padded; whatever else the file held, the name saved and the reminder hidden read back
// as they were written.
#include <cstring>

#include "fuzz_support.h"
#include "persist/player_settings.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome();
    WriteFuzzFile(platform::SettingsStore::FilePath(), data, size);
    char name[kPlayerNameLength + 1];
    std::memset(name, 'x', sizeof name);
    const int reminder = LoadPlayerSettings(name);
    FUZZ_CHECK(reminder == 0 || reminder == 1);
    FUZZ_CHECK(name[kPlayerNameLength] == 0);

    SavePlayerName(name);
    HideReminder();
    char again[kPlayerNameLength + 1];
    FUZZ_CHECK(LoadPlayerSettings(again) == 0);
    FUZZ_CHECK(std::strcmp(again, name) == 0);
    return 0;
}
