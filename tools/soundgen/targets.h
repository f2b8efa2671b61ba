// What particular files must measure beyond the rules every file keeps: the level tracks' mix
// and variety, and the effects whose own voice is told by a number. Each target is a figure
// of the decoded file and its bounds.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalogue.h"
#include "sound.h"

namespace soundgen {

enum class Figure {
    SideUnderMidDb,    // the side signal's level against the mid's
    Above6kHzPercent,  // share of the energy above 6 kHz
    Below35HzPercent,  // share of the energy below 35 Hz
    LoudnessRangeDb,   // 10th to 95th percentile of the 400 ms levels
    RepeatsPercent,    // share of 2-bar blocks that an earlier block's chroma matches
    CentroidHz,        // the spectrum's centre of mass
    Above8kHzDb,       // the level of what lies above 8 kHz, dBFS RMS
    ThumpPercent,      // share of the first 80 ms's energy between 60 and 120 Hz
    Above4kHzPercent,  // share of the energy above 4 kHz
    RmsDb,             // the average level
    LoudestAtSeconds,  // where the loudest 50 ms begins
};

struct Reading {
    Figure figure;
    double value;
};

// A figure's name and value as the report and the faults print it: "side -13.2 dB".
std::string Describe(const Reading& r);

// Measures every figure the file has a target for, adding a fault for each one out of bounds.
std::vector<Reading> CheckTargets(const Entry& e, const Sound& decoded,
                                  std::vector<std::string>& faults);

// An effect that must not sound like another: the correlation of their third-octave spectra
// (SpectralLikeness) stays at or under `most`.
struct Likeness {
    const char* file;
    const char* other;
    double most;
};
std::span<const Likeness> Likenesses();

}  // namespace soundgen
