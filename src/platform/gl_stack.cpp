/*
 * Folds everything that identifies the installed GL stack into one running 64-bit hash and prints
 * it as hex. LibraryDirs supplies the folders; GlStackFingerprint resolves each one, picks out GL
 * libraries and Mesa drivers through SortedEntries, and feeds them to MixFile, then adds the
 * device names. The hash depends on order, so the sequence of folders counts as well as their
 * contents. Nothing is loaded or opened as a library: only directory listings and file metadata
 * are read.
 */
#include "platform/gl_stack.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The ".so" may stand anywhere after the prefix, so versioned names such as libGL.so.1 match while
// a static libGL.a does not.
bool IsGlLibrary(std::string_view name) {
    for (std::string_view prefix :
         {"libGL", "libEGL", "libOpenGL", "libgallium", "libnvidia-gl"}) {
        if (name.starts_with(prefix) && name.find(".so") != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// FNV-1a, 64 bits.
void Mix(uint64_t* hash, std::string_view bytes) {
    // Unsigned, because a sign-extended byte above 0x7F would flip the upper bits of the hash too.
    // The closing 0xFF keeps "ab","c" apart from "a","bc".
    for (unsigned char c : bytes) {
        *hash = (*hash ^ c) * 0x100000001B3ull;
    }
    *hash = (*hash ^ 0xFF) * 0x100000001B3ull;  // ends each field
}

// Size and time are those of a symbolic link's target, so an update behind an unchanged link name
// still shows. A time that cannot be read counts as 0.
void MixFile(uint64_t* hash, const fs::directory_entry& entry) {
    std::error_code error;
    Mix(hash, entry.path().string());
    Mix(hash, std::to_string(entry.is_regular_file(error) ? entry.file_size(error) : 0));
    const auto written = entry.last_write_time(error);
    Mix(hash, std::to_string(error ? 0 : written.time_since_epoch().count()));
}

// The entries of one folder that `wanted` takes, sorted, so the fingerprint does not depend
// on the listing's order.
template <typename Wanted>
std::vector<fs::directory_entry> SortedEntries(const fs::path& dir, Wanted wanted) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // With `error` passed, a folder that is missing or cannot be opened yields an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        if (wanted(entry.path().filename().native())) {
            entries.push_back(entry);
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

std::vector<std::string> LibraryDirs() {
    std::vector<std::string> dirs;
    if (const char* path = std::getenv("LD_LIBRARY_PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            // Empty items are skipped: "/a::/b" gives /a and /b.
            if (colon != 0) {
                dirs.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* base : {"/usr/local/lib", "/usr/lib", "/lib"}) {
        dirs.emplace_back(base);
        const auto multiarch = [](const std::string& name) { return name.ends_with("-linux-gnu"); };
        for (const fs::directory_entry& entry : SortedEntries(base, multiarch)) {
            dirs.push_back(entry.path().string());
        }
    }
    dirs.emplace_back("/usr/lib64");
    return dirs;
}

std::string GlStackFingerprint(const std::vector<std::string>& dirs, const std::string& devices) {
    uint64_t hash = 0xCBF29CE484222325ull;
    // A folder reached twice (/lib is /usr/lib on most systems now) counts once.
    std::vector<fs::path> seen;
    for (const std::string& dir : dirs) {
        std::error_code error;
        // Fails for a folder that does not exist, which then adds nothing to the hash.
        const fs::path real = fs::canonical(dir, error);
        if (error || std::find(seen.begin(), seen.end(), real) != seen.end()) {
            continue;
        }
        seen.push_back(real);
        const auto gl = [](const std::string& name) { return IsGlLibrary(name) || name == "dri"; };
        for (const fs::directory_entry& entry : SortedEntries(real, gl)) {
            // dri is a folder, so the drivers in it are mixed instead.
            if (entry.path().filename() != "dri") {
                MixFile(&hash, entry);
                continue;
            }
            for (const fs::directory_entry& driver :
                 SortedEntries(entry.path(), [](const std::string&) { return true; })) {
                MixFile(&hash, driver);
            }
        }
    }
    const auto graphics = [](const std::string& name) { return name.starts_with("nvidia"); };
    for (const fs::directory_entry& device : SortedEntries(devices, graphics)) {
        Mix(&hash, device.path().filename().string());
    }
    for (const fs::directory_entry& device :
         SortedEntries(fs::path(devices) / "dri", [](const std::string&) { return true; })) {
        Mix(&hash, device.path().filename().string());
    }
    // Sixteen digits, zero-padded, and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace platform
