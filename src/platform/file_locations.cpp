#include "platform/file_locations.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string();
}

fs::path ExecutableDir() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}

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
    while (!out.empty() && out.front() == '/') {
        out.erase(out.begin());
    }
    return out;
}

std::string Join(const std::string& dir, std::string_view rest) {
    return (fs::path(dir) / WithSlashes(rest)).string();
}

}  // namespace

std::string UserDir() {
    std::string home = FromEnv("TARSOLAN_HOME");
    if (!home.empty()) {
        return home;
    }
    std::string xdg = FromEnv("XDG_DATA_HOME");
    if (!xdg.empty()) {
        return (fs::path(xdg) / "tarsolan").string();
    }
    return (fs::path(FromEnv("HOME")) / ".local" / "share" / "tarsolan").string();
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
        dir = dir.parent_path();  // "/usr/games/" names /usr/games
    }
    for (const InstalledLayout& layout : kInstalledLayouts) {
        fs::path data = dir.parent_path() / layout.dataDir;
        std::error_code error;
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
    if (StartsWithNoCase(designed, "music\\") || StartsWithNoCase(designed, "sounds\\")) {
        return Join(DataDir(), designed);
    }
    if (StartsWithNoCase(designed, kWindowsDirectory) &&
        (designed.size() == kWindowsDirectory.size() ||
         designed[kWindowsDirectory.size()] == '\\' || designed[kWindowsDirectory.size()] == '/')) {
        return Join(UserDir() + "/windows", designed.substr(kWindowsDirectory.size()));
    }
    if (StartsWithNoCase(designed, "C:\\")) {
        return Join(UserDir() + "/drive_c", designed.substr(3));
    }
    return Join(UserDir(), designed);
}

bool MakeParentDirs(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) {
        return true;
    }
    std::error_code error;
    fs::create_directories(parent, error);
    return fs::is_directory(parent, error);
}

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
