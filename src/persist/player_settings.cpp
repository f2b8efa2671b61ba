#include "persist/player_settings.h"

#include <cstring>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace {

constexpr char kKey[] = "SOFTWARE\\Quillmoor\\Tarsolan\\1.0";
constexpr char kPlayerName[] = "PlayerName";
constexpr char kShowReminder[] = "ShowReminder";
constexpr char kDefaultName[] = "Player";
constexpr size_t kReadBuffer = 255;  // what a query can deliver

void SetPlayerName(char (&name)[kPlayerNameLength + 1], const std::string& value) {
    std::memset(name, 0, sizeof name);
    std::strncpy(name, value.c_str(), kPlayerNameLength);
}

// A string value as it is read into its buffer: bounded by the buffer, ended early by a
// NUL. False when the value is missing or is not a string.
bool QueryString(const platform::SettingsStore* store, const char* name, std::string* out) {
    platform::SettingValue value;
    if (store == nullptr || !store->Query(name, &value) ||
        value.type != platform::SettingType::kString) {
        return false;
    }
    std::string data = value.data.substr(0, kReadBuffer);
    *out = data.substr(0, data.find('\0'));
    return true;
}

}  // namespace

int LoadPlayerSettings(char (&name)[kPlayerNameLength + 1]) {
    std::unique_ptr<platform::SettingsStore> store = platform::SettingsStore::Open(kKey);
    std::string stored;
    SetPlayerName(name, QueryString(store.get(), kPlayerName, &stored) ? stored : kDefaultName);
    std::string reminder;
    if (!QueryString(store.get(), kShowReminder, &reminder)) {
        if (store) {
            store->Set(kShowReminder, platform::SettingType::kString, "True");
        }
        return 1;
    }
    return reminder == "True" ? 1 : 0;
}

void SavePlayerName(const char* name) {
    if (auto store = platform::SettingsStore::Open(kKey)) {
        store->Set(kPlayerName, platform::SettingType::kString, name);
    }
}

void HideReminder() {
    if (auto store = platform::SettingsStore::Open(kKey)) {
        store->Set(kShowReminder, platform::SettingType::kString, "False");
    }
}
