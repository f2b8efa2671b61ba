#pragma once
// The per-user store that stands in for the registry key: named values with a type and
// raw data, kept in <user dir>/registry.ini. Every change rewrites the file atomically.
// A damaged file, or a damaged line in it, reads as missing values; so does a file that
// cannot be read (a FIFO, a folder, a read error, over 64 KB), which no change then writes
// over.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class SettingType : uint32_t {
    kString = 1,  // REG_SZ
    kDword = 4,   // REG_DWORD
};

struct SettingValue {
    SettingType type = SettingType::kString;
    std::string data;  // the raw bytes as written (a string without its terminating NUL)
};

class SettingsStore {
public:
    // Opens (creates when missing) the key of that name. Null when its folder cannot be
    // made, or there is no user dir.
    static std::unique_ptr<SettingsStore> Open(std::string_view key);

    // False when the value is missing.
    bool Query(std::string_view name, SettingValue* out) const;
    // Writes the value through to the file at once. False when the file cannot be written,
    // or is there but cannot be read.
    bool Set(std::string_view name, SettingType type, std::string_view data);

    // The file that holds every key.
    static std::string FilePath();

private:
    explicit SettingsStore(std::string_view key) : key_(key) {}
    std::string key_;
};

}  // namespace platform
