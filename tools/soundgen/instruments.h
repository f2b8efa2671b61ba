// The synthesiser's voices: a subtractive patch for every pitched part, and a drum kit.
#pragma once

#include <vector>

#include "dsp.h"

namespace soundgen {

struct Patch {
    Wave wave = Wave::Saw;
    Wave wave2 = Wave::Saw;
    float mix2 = 0.0f;         // level of the second oscillator
    float detuneCents = 0.0f;  // second oscillator's offset
    int octave2 = 0;           // second oscillator's octave shift
    float pulseWidth = 0.5f;
    float sub = 0.0f;    // a sine an octave down
    float noise = 0.0f;  // breath or hiss mixed before the filter
    // FM: when fmIndex > 0 the first oscillator is a sine whose phase a sine at fmRatio times
    // the note moves; the index falls away with fmDecay seconds (bells, chimes).
    float fmRatio = 0.0f, fmIndex = 0.0f, fmDecay = 0.5f;
    Adsr amp;
    Adsr filterEnv{0.001f, 0.3f, 0.0f, 0.3f};
    float cutoff = 2000.0f;   // Hz, at middle C
    float envOctaves = 0.0f;  // how far the filter envelope opens the cutoff
    float keyTrack = 0.5f;    // 1: the cutoff follows the note fully
    float resonance = 0.8f;   // filter Q
    Svf::Mode filterMode = Svf::kLow;
    float vibratoCents = 0.0f, vibratoHz = 5.0f, vibratoDelay = 0.3f;
    float glideSemis = 0.0f, glideTime = 0.05f;  // the note starts this far off and slides in
    float drive = 0.0f;                          // soft saturation after the filter
    float gain = 1.0f;
};

// Renders one note: gateSeconds held, then its release, as mono samples.
std::vector<float> RenderVoice(const Patch& p, float midi, float gateSeconds, float velocity);

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Clap, TomLow, TomHigh, Crash, Shaker, Rim };
inline constexpr int kDrumKinds = 10;

struct KitTuning {
    float kickHz = 50.0f;    // where the kick's sweep ends
    float kickPunch = 1.0f;  // length of the sweep, relative
    float snareHz = 190.0f;
    float snareTone = 0.5f;  // body against rattle
    float hatBright = 1.0f;
    float tomHz = 110.0f;
    uint32_t seed = 1;
};

// Each drum rendered once for a track; the sequencer mixes the copies at each hit.
class DrumKit {
public:
    explicit DrumKit(const KitTuning& t);
    const std::vector<float>& Sample(Drum d) const { return samples_[static_cast<int>(d)]; }

private:
    std::vector<float> samples_[kDrumKinds];
};

}  // namespace soundgen
