#include "platform/settings_store.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "platform/atomic_write.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"

namespace platform {
namespace {

// registry.ini: "[key]" lines, then "name=type:data" lines; bytes outside printable
// ASCII, and '\', are written as \xx in hex. A line that does not parse is ignored.
using Values = std::map<std::string, SettingValue, std::less<>>;
using Keys = std::map<std::string, Values, std::less<>>;

std::mutex fileMutex;  // one writer of the file at a time within the program

// Far more than the game's two values ever take; a larger file is not one it wrote.
constexpr size_t kMostFileBytes = 64 * 1024;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// '[' and '=' are escaped too, so the first raw '=' on a line ends the name: "a=b" is written as
// a\3db. A newline becomes \0a, which keeps each value on one line.
std::string Escape(std::string_view raw) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        if (c < 0x20 || c > 0x7E || c == '\\' || c == '[' || c == '=') {
            out += '\\';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool Unescape(std::string_view text, std::string* out) {
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            *out += text[i];
            continue;
        }
        // Both hex digits must still follow the backslash; a cut-off escape rejects the whole
        // text.
        if (i + 2 >= text.size()) {
            return false;
        }
        int hi = HexDigit(text[i + 1]);
        int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        *out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

bool ParseType(std::string_view text, SettingType* type) {
    if (text == "sz") {
        *type = SettingType::kString;
    } else if (text == "dword") {
        *type = SettingType::kDword;
    } else {
        return false;
    }
    return true;
}

const char* TypeName(SettingType type) {
    return type == SettingType::kDword ? "dword" : "sz";
}

void ParseLine(std::string_view line, std::string* key, Keys* keys) {
    // Escape writes a carriage return in data as \0d, so a raw one here can only belong to the
    // line ending.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        if (!Unescape(line.substr(1, line.size() - 2), key)) {
            // With the key empty, the values under an unreadable header are dropped instead of
            // landing in the previous key.
            key->clear();
        }
        return;
    }
    size_t equals = line.find('=');
    // The search starts at '=' because ':' is not escaped: "a:b=sz:c:d" gives name a:b, type sz
    // and data c:d.
    size_t colon = line.find(':', equals == std::string_view::npos ? 0 : equals);
    if (key->empty() || equals == std::string_view::npos || colon == std::string_view::npos) {
        return;
    }
    std::string name;
    SettingValue value;
    if (Unescape(line.substr(0, equals), &name) && !name.empty() &&
        ParseType(line.substr(equals + 1, colon - equals - 1), &value.type) &&
        Unescape(line.substr(colon + 1), &value.data)) {
        (*keys)[*key][name] = value;
    }
}

// Every key the file holds. A file that cannot be read holds none, as a missing one.
FileRead ReadKeys(Keys* keys) {
    std::vector<uint8_t> bytes;
    const FileRead read = ReadWholeFile(SettingsStore::FilePath(), kMostFileBytes, &bytes);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string key;
    while (!text.empty()) {
        size_t end = text.find('\n');
        ParseLine(text.substr(0, end), &key, keys);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return read;
}

// The file is rebuilt from the maps alone, so lines that did not parse vanish at the next Set, and
// keys and names come out sorted.
bool WriteKeys(const Keys& keys) {
    std::string text;
    for (const auto& [key, values] : keys) {
        // Appended piece by piece: besides saving temporaries, this keeps GCC 12's
        // optimiser from a false overlap warning on "[" + string.
        text.append("[").append(Escape(key)).append("]\n");
        for (const auto& [name, value] : values) {
            text.append(Escape(name)).append("=").append(TypeName(value.type)).append(":");
            text.append(Escape(value.data)).append("\n");
        }
    }
    return WriteFileAtomically(SettingsStore::FilePath(), text.data(), text.size());
}

}  // namespace

std::string SettingsStore::FilePath() {
    return GamePath("registry.ini");
}

std::unique_ptr<SettingsStore> SettingsStore::Open(std::string_view key) {
    const std::string path = FilePath();
    if (key.empty() || path.empty() || !MakeParentDirs(path)) {
        return nullptr;
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(key));
}

bool SettingsStore::Query(std::string_view name, SettingValue* out) const {
    std::lock_guard lock(fileMutex);
    Keys keys;
    ReadKeys(&keys);
    auto key = keys.find(key_);
    if (key == keys.end()) {
        return false;
    }
    auto value = key->second.find(name);
    if (value == key->second.end()) {
        return false;
    }
    *out = value->second;
    return true;
}

bool SettingsStore::Set(std::string_view name, SettingType type, std::string_view data) {
    if (name.empty()) {
        return false;
    }
    std::lock_guard lock(fileMutex);
    Keys keys;
    // What a file holds that could not be read is not known, so it is not written over:
    // every other value in it would be lost.
    if (ReadKeys(&keys) == FileRead::kRefused) {
        return false;
    }
    keys[key_][std::string(name)] = SettingValue{type, std::string(data)};
    return WriteKeys(keys);
}

}  // namespace platform
