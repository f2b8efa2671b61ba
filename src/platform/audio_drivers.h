#pragma once
// Which of SDL's audio back ends to try, and in what order. Each back end's library writes
// its own complaints to standard error when it finds nothing to play on (ALSA eight lines
// with no sound card, PulseAudio one when it cannot make its directory under a read-only
// home), so a back end is tried only where the system shows what it needs: a sound
// server's socket, a sound card. A start without sound then fails quietly, and the game
// says so itself in one line.
#include <string>

namespace platform {

// What the system shows of its sound outputs.
struct AudioOutputs {
    bool pulseServer = false;     // PULSE_SERVER names one, or its socket is there
    bool pipewireServer = false;  // PIPEWIRE_REMOTE names one, or its socket is there
    bool soundCard = false;       // the kernel lists a sound card (ALSA's)
    bool ossDevice = false;       // /dev/dsp
};

// Looks at the environment, the user's runtime directory, /proc/asound and /dev.
AudioOutputs FindAudioOutputs();

// SDL's driver names for what is there, in SDL's own order of preference, comma-separated;
// empty when there is nothing to try.
std::string AudioDriverOrder(const AudioOutputs& outputs);

}  // namespace platform
