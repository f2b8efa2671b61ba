/*
 * Looks for signs of a sound output in environment variables and a few system paths, then turns
 * what it found into a list of driver names. FindAudioOutputs gathers the signs and
 * AudioDriverOrder works from that result alone, so the order can be had for a made-up system too.
 * A socket or device counts by existing and is not opened, so a driver in the list may still fail
 * to start.
 */
#include "platform/audio_drivers.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// A file in the user's runtime directory, where the sound servers keep their sockets.
bool InRuntimeDir(const char* name) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    // An empty variable counts as unset; user 1000 then gets /run/user/1000.
    const std::filesystem::path runtime =
        dir != nullptr && dir[0] != '\0'
            ? std::filesystem::path(dir)
            : std::filesystem::path("/run/user") / std::to_string(getuid());
    std::error_code ignored;
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    return std::filesystem::exists(runtime / name, ignored);
}

// /proc/asound/cards lists a card a line, its number first; with none it says so in words.
bool SoundCardListed() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        const size_t first = line.find_first_not_of(' ');
        // The cast matters: isdigit is undefined for a negative char.
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

AudioOutputs FindAudioOutputs() {
    std::error_code ignored;
    AudioOutputs outputs;
    outputs.pulseServer = Named("PULSE_SERVER") || InRuntimeDir("pulse/native") ||
                          std::filesystem::exists("/run/pulse/native", ignored);
    outputs.pipewireServer = Named("PIPEWIRE_REMOTE") || InRuntimeDir("pipewire-0");
    outputs.soundCard = SoundCardListed();
    outputs.ossDevice = std::filesystem::exists("/dev/dsp", ignored);
    return outputs;
}

std::string AudioDriverOrder(const AudioOutputs& outputs) {
    // The array's order is the order of preference: a pulse server and a sound card give
    // "pulseaudio,alsa".
    const std::pair<bool, const char*> drivers[] = {
        {outputs.pulseServer, "pulseaudio"},
        {outputs.soundCard, "alsa"},
        {outputs.pipewireServer, "pipewire"},
        {outputs.ossDevice, "dsp"},
    };
    std::string order;
    for (const auto& [there, name] : drivers) {
        if (there) {
            order += order.empty() ? "" : ",";
            order += name;
        }
    }
    return order;
}

}  // namespace platform
