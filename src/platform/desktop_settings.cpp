/*
 * Reads the desktop settings from text and writes them back as text. Parsing starts from the
 * defaults and goes line by line: each is trimmed, split at its equals sign and given to
 * ReadSetting, which picks the reader for that key, so a bad line costs only its own setting.
 * Saving formats every setting and replaces the whole file. The keys and words written must stay
 * among those the readers accept, or a saved setting is refused at the next load.
 */
#include "platform/desktop_settings.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/atomic_write.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "platform/printable.h"

namespace platform {
namespace {

// Far more than every setting with a comment takes; a larger file is not a settings file.
constexpr size_t kMostFileBytes = 64 * 1024;

// The result is a view into `text` and lives no longer than it. The carriage return is among the
// blanks so that lines ending in CR LF read like the others.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Like the other readers here, leaves `*out` alone when it returns false, which is how a default
// survives a bad value. Case counts: "True" is refused.
bool ReadBool(std::string_view value, bool* out) {
    if (value == "true" || value == "on" || value == "yes" || value == "1") {
        *out = true;
        return true;
    }
    if (value == "false" || value == "off" || value == "no" || value == "0") {
        *out = false;
        return true;
    }
    return false;
}

bool ReadInt(std::string_view value, int32_t low, int32_t high, int32_t* out) {
    int32_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that is no digit, so the end is checked too: "80%"
    // gives 80 but stops short and is refused. A number too large for 32 bits comes back as an
    // error.
    if (error != std::errc() || end != value.data() + value.size() || number < low ||
        number > high) {
        return false;
    }
    *out = number;
    return true;
}

// "1280x720"
bool ReadSize(std::string_view value, int32_t* width, int32_t* height) {
    // Splits at the first x: "1280x720x2" leaves "720x2" for the height, which ReadInt refuses.
    size_t x = value.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    int32_t w = 0;
    int32_t h = 0;
    // Both sides go into locals first, so a good width with a bad height changes neither.
    if (!ReadInt(value.substr(0, x), kMinWindowWidth, kMaxWindowSide, &w) ||
        !ReadInt(value.substr(x + 1), kMinWindowHeight, kMaxWindowSide, &h)) {
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

bool ReadScaling(std::string_view value, Scaling* out) {
    if (value == "fit") {
        *out = Scaling::kFit;
        return true;
    }
    if (value == "integer") {
        *out = Scaling::kInteger;
        return true;
    }
    return false;
}

bool ReadRenderer(std::string_view value, Renderer* out) {
    // Compares with the names RendererName writes, so reading and writing cannot drift apart. A
    // new renderer must be added to this list as well.
    for (Renderer renderer : {Renderer::kAuto, Renderer::kGpu, Renderer::kSoftware}) {
        if (value == RendererName(renderer)) {
            *out = renderer;
            return true;
        }
    }
    return false;
}

// 16 hex digits, as GlStackFingerprint writes them.
bool ReadFingerprint(std::string_view value, std::string* out) {
    if (value.size() != 16 || value.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    *out = std::string(value);
    return true;
}

// One `key = value`; what a good value should look like when it is not one.
const char* ReadSetting(std::string_view key, std::string_view value, DesktopSettings* s) {
    // Null means the value was taken, an empty string that the key is unknown, and other text says
    // what the value should look like. The caller tells the three apart.
    if (key == "fullscreen") {
        return ReadBool(value, &s->window.fullscreen) ? nullptr : "true or false";
    }
    if (key == "window") {
        return ReadSize(value, &s->window.width, &s->window.height)
                   ? nullptr
                   : "WIDTHxHEIGHT, at least 320x240";
    }
    if (key == "scale") {
        return ReadScaling(value, &s->window.scaling) ? nullptr : "fit or integer";
    }
    if (key == "vsync") {
        return ReadBool(value, &s->window.vsync) ? nullptr : "true or false";
    }
    if (key == "volume") {
        return ReadInt(value, 0, 100, &s->volume) ? nullptr : "a whole number from 0 to 100";
    }
    if (key == "renderer") {
        return ReadRenderer(value, &s->window.renderer) ? nullptr : "auto, gpu or software";
    }
    if (key == "gl_stack") {
        return ReadFingerprint(value, &s->glStack) ? nullptr : "16 hex digits";
    }
    return "";
}

// `what` quotes the line's own bytes, which may be anything: they are printed escaped.
void Complain(std::string_view fileName, int line, std::string_view what) {
    std::fprintf(stderr, "%s, line %d: %s\n", Printable(fileName).c_str(), line,
                 Printable(what).c_str());
}

}  // namespace

std::string DesktopSettingsPath() {
    return GamePath("tarsolan.ini");
}

DesktopSettings ParseDesktopSettings(std::string_view text, std::string_view fileName) {
    DesktopSettings settings;
    int number = 0;
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so the number in a complaint is the
        // line's place in the file.
        ++number;
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without a newline is still read, and then ends the loop. Without this test,
        // `end + 1` would wrap to 0 and the same text would come round for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A # starts a comment only at the front of a line: "volume = 50 # low" hands "50 # low"
        // to ReadInt, which refuses it.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Complain(fileName, number, "not a `key = value` line; ignored");
            continue;
        }
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view value = Trim(line.substr(equals + 1));
        // Each good value is stored at once, so when a key appears twice with good values, the
        // later one wins.
        const char* wanted = ReadSetting(key, value, &settings);
        if (wanted == nullptr) {
            continue;
        }
        std::string what = *wanted == '\0'
                               ? "unknown setting `" + std::string(key) + "`; ignored"
                               : "cannot read " + std::string(key) + " = `" + std::string(value) +
                                     "` (" + wanted + "); the default is used";
        Complain(fileName, number, what);
    }
    return settings;
}

const char* RendererName(Renderer renderer) {
    // There is no default case, so a compiler can warn when a new renderer is left out.
    switch (renderer) {
        case Renderer::kGpu:
            return "gpu";
        case Renderer::kSoftware:
            return "software";
        case Renderer::kAuto:
            break;
    }
    return "auto";
}

std::string DesktopSettingsText(const DesktopSettings& settings) {
    const WindowSettings& s = settings.window;
    // snprintf cuts off what does not fit, and the settings come after the comments, so a longer
    // comment here must still leave room for them.
    char text[768];
    std::snprintf(text, sizeof text,
                  "# Tarsolan's desktop settings (the game's own are in options.dat).\n"
                  "# fullscreen: true or false; window: the window's size when not full "
                  "screen;\n"
                  "# scale: fit (largest 4:3 picture) or integer (whole multiples of "
                  "800x600);\n"
                  "# vsync: true or false; volume: 0 to 100.\n"
                  "# renderer: auto (a GPU renderer where there is one), gpu, or software (no\n"
                  "# OpenGL at all); gl_stack: the GL libraries the game found it with itself.\n"
                  "fullscreen = %s\nwindow = %dx%d\nscale = %s\nvsync = %s\nvolume = %d\n"
                  "renderer = %s\n",
                  s.fullscreen ? "true" : "false", s.width, s.height,
                  s.scaling == Scaling::kInteger ? "integer" : "fit", s.vsync ? "true" : "false",
                  settings.volume, RendererName(s.renderer));
    std::string written = text;
    // Left out when empty, since ReadFingerprint wants 16 digits and an empty value would bring a
    // complaint at each load.
    if (!settings.glStack.empty()) {
        written += "gl_stack = " + settings.glStack + "\n";
    }
    return written;
}

DesktopSettings LoadDesktopSettings(const std::string& path) {
    std::vector<uint8_t> bytes;
    // A file that is missing, unreadable or over the size limit gives the defaults, with no
    // complaint printed from here.
    if (ReadWholeFile(path, kMostFileBytes, &bytes) != FileRead::kRead) {
        return DesktopSettings{};
    }
    return ParseDesktopSettings(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

// The file is rebuilt from `settings` alone: comments a player added and lines with unknown keys
// are not carried over.
bool SaveDesktopSettings(const std::string& path, const DesktopSettings& settings) {
    std::string text = DesktopSettingsText(settings);
    return WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace platform
