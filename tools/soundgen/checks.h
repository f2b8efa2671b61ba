// The generator's self-checks, run on each file as decoded back from disk: any fault fails
// the build.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"
#include "platform/sound_limiter.h"
#include "sound.h"
#include "targets.h"

namespace soundgen {

// No file's peak goes over this: one sound alone never reaches the mixer's limiter.
inline constexpr float kMaxPeakDb = platform::SoundLimiter::kThresholdDb;
// How far a file's level may miss its catalogue entry's.
inline constexpr float kLevelToleranceDb = 1.0f;

struct Measurement {
    double seconds = 0.0;
    float peakDb = -200.0f;
    float rmsDb = -200.0f;
    float loudestDb = -200.0f;      // the loudest 100 ms
    float onsetMs = 0.0f;           // first sample within 30 dB of the peak
    float seamStep = 0.0f;          // a loop's jump from its last sample to its first, relative
    float seamKink = 0.0f;          // a loop's change of slope there, relative
    float tailFallDb = 0.0f;        // one-shot music: the top band's steepest fall within 40 ms
    std::vector<Reading> readings;  // the figures of the file's own targets
};

struct Verdict {
    Measurement measured;
    std::vector<std::string> faults;
};

// Length, level, channels, the start and end of one-shots, the seam of loops, the tails of
// one-shot music, and the file's own targets.
Verdict Inspect(const Entry& entry, const Sound& decoded, int sampleRate);

// One busy moment of a level: effects started within a third of a second of each other, each
// on a game tick, over the music, with the booster running throughout. Events that come
// together (a hit and its explosion) share a group and start on the same tick. With no effects,
// the moment lasts as long as the booster's loop.
struct BusyMoment {
    std::string name;
    std::vector<const Sound*> effects;
    std::vector<int> groups;     // the start group of each effect
    const Sound* loopingEffect;  // the booster, running throughout
};

// What the game's mixer makes of the moment, its limiter included, over many random timings,
// each over a random point of the loudest stretch of each level track.
struct BusyMix {
    float medianSumPeak, worstSumPeak;  // the sum going into the limiter
    float worstPeak;                    // what comes out
    float limitedShare;                 // of all frames, those the limiter changed
    float reductionDb999;               // the limiter's gain reduction: 99.9 % of frames less
};
BusyMix MeasureBusyMix(const BusyMoment& moment, const std::vector<Sound>& musicExcerpts,
                       uint32_t seed);

// A stretch of music centred on its loudest sample, for the busy-mix check.
Sound LoudestExcerpt(const Sound& music, double seconds);

}  // namespace soundgen
