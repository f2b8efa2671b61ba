// What the checks measure of a piece of music: how wide it is, how far its loudness moves, and
// how much of it comes back unchanged.
#pragma once

#include <vector>

#include "sound.h"

namespace soundgen {

// The side signal's level (L - R) against the mid's (L + R), in dB: 0 for two unrelated
// channels, far under for a nearly mono piece.
float SideUnderMidDb(const Sound& s);

// The loudness range: the 95th less the 10th percentile of the levels of its 400 ms windows
// (one every 100 ms), in dB.
float LoudnessRangeDb(const Sound& s);

// The pitch classes heard in each beat of a piece: twelve energies a beat, each beat's
// summing to one.
std::vector<std::vector<double>> BeatChroma(const Sound& s, double bpm);

// The share of a piece's blocks of `barsPerBlock` 4/4 bars whose chroma, beat by beat,
// correlates over `threshold` with an earlier block's: the part that comes back unchanged.
double RepeatedShare(const Sound& s, double bpm, int barsPerBlock, double threshold);

}  // namespace soundgen
