// The generator's self-checks, run on each file as decoded back from disk: any fault fails
// the build.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"
#include "sound.h"

namespace soundgen {

struct Measurement {
    double seconds = 0.0;
    float peakDb = -200.0f;
    float rmsDb = -200.0f;
    float loudestDb = -200.0f;  // the loudest 100 ms
    float onsetMs = 0.0f;       // first sample within 30 dB of the peak
    float seamStep = 0.0f;      // a loop's jump from its last sample to its first, relative
};

struct Verdict {
    Measurement measured;
    std::vector<std::string> faults;
};

// Length, level, channels, the start and end of one-shots, and the seam of loops.
Verdict Inspect(const Entry& entry, const Sound& decoded, int sampleRate);

// One busy moment of a level: eight effects started within a third of a second of each other,
// each on a game tick, over the music. Events that come together (a hit and its explosion)
// share a group and start on the same tick.
struct BusyMoment {
    std::string name;
    std::vector<const Sound*> effects;
    std::vector<int> groups;     // the start group of each effect
    const Sound* loopingEffect;  // the booster, running throughout
};

// The highest sample the game's mixer reaches over many random timings of the moment, each
// over a random point of the loudest stretch of each level track: the median and the worst.
struct BusyPeaks {
    float median, worst;
};
BusyPeaks BusyPeak(const BusyMoment& moment, const std::vector<Sound>& musicExcerpts,
                   uint32_t seed);

// A stretch of music centred on its loudest sample, for the busy-mix check.
Sound LoudestExcerpt(const Sound& music, double seconds);

}  // namespace soundgen
