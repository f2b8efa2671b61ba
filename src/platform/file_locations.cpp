/*
 * Turns the Windows-style paths the game was designed with into places on this system. GamePath
 * picks a root by the path's prefix: music and sounds come from DataDir, everything else goes
 * under UserDir, and Join then appends the rest with forward slashes. Both roots are worked out
 * from the environment on each call, so a changed variable takes effect at the next lookup. An
 * empty string means no user directory was found, and callers must check for it.
 */
#include "platform/file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWindowsDirectory = "C:\\WINDOWS";

// The folder an installed program is in, and its data dir from the prefix.
struct InstalledLayout {
    std::string_view programDir;
    std::string_view dataDir;
};
constexpr InstalledLayout kInstalledLayouts[] = {
    {"bin", "share/tarsolan"},
    {"games", "share/games/tarsolan"},
};

// A variable set to the empty string counts as unset, so the callers fall through to their next
// choice.
std::string FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string();
}

fs::path ExecutableDir() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}

// Only `text` has its `/` read as `\`, so `prefix` must be written with backslashes: "Music/a.wav"
// matches "music\\".
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i];
        char b = prefix[i];
        if (a == '/') {
            a = '\\';
        }
        if (std::tolower(static_cast<unsigned char>(a)) !=
            std::tolower(static_cast<unsigned char>(b))) {
            return false;
        }
    }
    return true;
}

std::string WithSlashes(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    // A leading slash would make the name absolute, and fs::path's `/` operator would then drop
    // the directory it is joined to.
    while (!out.empty() && out.front() == '/') {
        out.erase(out.begin());
    }
    return out;
}

std::string Join(const std::string& dir, std::string_view rest) {
    return (fs::path(dir) / WithSlashes(rest)).string();
}

// The home directory the password database gives this user, when it gives one: a folder
// named from the root, never one relative to where the game was started.
std::string HomeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit; the buffer doubles from 16 KB up to 1 MB, after which
    // `found` is still null and the result is empty.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

void SayNoHome() {
    static std::once_flag said;
    std::call_once(said, [] {
        std::fprintf(stderr,
                     "tarsolan: no home directory (HOME is not set, and the password database "
                     "has none for user %u); nothing will be saved\n",
                     static_cast<unsigned>(getuid()));
    });
}

}  // namespace

std::string UserDir() {
    std::string own = FromEnv("TARSOLAN_HOME");
    if (!own.empty()) {
        return own;
    }
    std::string xdg = FromEnv("XDG_DATA_HOME");
    if (!xdg.empty()) {
        return (fs::path(xdg) / "tarsolan").string();
    }
    std::string home = FromEnv("HOME");
    if (home.empty()) {
        home = HomeFromPasswordDatabase();
    }
    if (home.empty()) {
        SayNoHome();
        return {};
    }
    return (fs::path(home) / ".local" / "share" / "tarsolan").string();
}

std::string DataDir() {
    std::string data = FromEnv("TARSOLAN_DATA");
    if (!data.empty()) {
        return data;
    }
    fs::path exeDir = ExecutableDir();
    std::string installed = InstalledDataDir(exeDir.string());
    return installed.empty() ? exeDir.string() : installed;
}

std::string InstalledDataDir(const std::string& exeDir) {
    fs::path dir = fs::path(exeDir).lexically_normal();
    if (!dir.has_filename()) {
        // With a trailing slash the filename is empty and would match no layout.
        dir = dir.parent_path();  // "/usr/games/" names /usr/games
    }
    for (const InstalledLayout& layout : kInstalledLayouts) {
        fs::path data = dir.parent_path() / layout.dataDir;
        std::error_code error;
        // The name alone is not enough: /usr/games counts as installed only if
        // /usr/share/games/tarsolan exists; otherwise DataDir falls back to the program's own
        // folder.
        if (dir.filename() == layout.programDir && fs::is_directory(data, error)) {
            return data.string();
        }
    }
    return std::string();
}

std::string WindowsDirectory() {
    return std::string(kWindowsDirectory);
}

std::string GamePath(std::string_view designed) {
    // Tested before UserDir is asked for, so music and sounds are found even without a home
    // directory.
    if (StartsWithNoCase(designed, "music\\") || StartsWithNoCase(designed, "sounds\\")) {
        return Join(DataDir(), designed);
    }
    const std::string userDir = UserDir();
    if (userDir.empty()) {
        return {};
    }
    if (StartsWithNoCase(designed, kWindowsDirectory) &&
        (designed.size() == kWindowsDirectory.size() ||
         designed[kWindowsDirectory.size()] == '\\' || designed[kWindowsDirectory.size()] == '/')) {
        return Join(userDir + "/windows", designed.substr(kWindowsDirectory.size()));
    }
    if (StartsWithNoCase(designed, "C:\\")) {
        return Join(userDir + "/drive_c", designed.substr(3));
    }
    return Join(userDir, designed);
}

bool MakeParentDirs(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) {
        return true;
    }
    std::error_code error;
    fs::create_directories(parent, error);
    // create_directories returns false when the folder already exists, so success is judged by
    // whether the folder is there afterwards.
    return fs::is_directory(parent, error);
}

// Looks at the mode bits alone: one write bit, whoever it is for, makes the file writable here. A
// missing file is not read-only.
bool IsReadOnly(const std::string& path) {
    std::error_code error;
    fs::perms perms = fs::status(path, error).permissions();
    if (error || perms == fs::perms::unknown) {
        return false;
    }
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
           fs::perms::none;
}

}  // namespace platform
