/*
 * Measures a piece of music from its samples: stereo width, movement of loudness, and how much of
 * it repeats. Width and loudness range are sums over the raw channels, with an empty right channel
 * meaning mono. Repetition goes through BeatChroma, which mixes to mono and folds the spectrum of
 * each beat into twelve pitch classes; RepeatedShare then joins the beats into blocks and compares
 * them. Beats are counted from the first frame, so the tempo passed in must be the piece's own.
 */
#include "music_measures.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "spectrum.h"

namespace soundgen {

float SideUnderMidDb(const Sound& s) {
    double mid = 0.0, side = 0.0;
    for (size_t i = 0; i < s.frames(); ++i) {
        const double r = s.right.empty() ? s.left[i] : s.right[i];
        mid += (s.left[i] + r) * (s.left[i] + r);
        side += (s.left[i] - r) * (s.left[i] - r);
    }
    // The tiny terms keep the logarithm finite: a mono sound has no side and lands far below zero,
    // while silence gives equal terms and so 0 dB.
    return static_cast<float>(10.0 * std::log10((side + 1e-20) / (mid + 1e-20)));
}

float LoudnessRangeDb(const Sound& s) {
    const size_t window = Seconds(0.4), hop = Seconds(0.1);
    std::vector<float> levels;
    for (size_t from = 0; from + window <= s.frames(); from += hop) {
        double sum = 0.0;
        for (size_t i = from; i < from + window; ++i) {
            sum += static_cast<double>(s.left[i]) * s.left[i];
            if (!s.right.empty())
                sum += static_cast<double>(s.right[i]) * s.right[i];
        }
        // A silent window counts as -200 dB, so gaps in a piece can widen its range greatly.
        levels.push_back(static_cast<float>(10.0 * std::log10(sum / window + 1e-20)));
    }
    if (levels.empty())
        return 0.0f;
    std::sort(levels.begin(), levels.end());
    auto percentile = [&](double p) {
        // With 100 windows the two calls pick sorted levels 95 and 10, counting from zero.
        return levels[std::min(levels.size() - 1, static_cast<size_t>(p * levels.size()))];
    };
    return percentile(0.95) - percentile(0.10);
}

namespace {

constexpr size_t kChromaFrame = 8192;  // 5.4 Hz bins: a semitone apart from 90 Hz up
constexpr double kLowestHz = 65.0, kHighestHz = 4200.0;
// Must stay even, since the frames of a beat are transformed in pairs.
constexpr int kFramesPerBeat = 4;

}  // namespace

std::vector<std::vector<double>> BeatChroma(const Sound& s, double bpm) {
    std::vector<float> mid(s.frames());
    for (size_t i = 0; i < s.frames(); ++i)
        mid[i] = 0.5f * (s.left[i] + (s.right.empty() ? s.left[i] : s.right[i]));
    const double beatFrames = 60.0 / bpm * kRate;
    const size_t beats = static_cast<size_t>(s.frames() / beatFrames);
    std::vector<std::vector<double>> chroma(beats, std::vector<double>(12, 0.0));
    // The pitch class of each bin in the range heard, -1 outside it.
    const double binHz = static_cast<double>(kRate) / kChromaFrame;
    std::vector<int> pitchClass(kChromaFrame / 2 + 1, -1);
    for (size_t k = 1; k < pitchClass.size(); ++k) {
        const double hz = k * binHz;
        if (hz < kLowestHz || hz > kHighestHz)
            continue;
        const int note = static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
        // Class 0 is C: 261.6 Hz rounds to note 60, and 60 % 12 is 0.
        pitchClass[k] = ((note % 12) + 12) % 12;
    }
    // Each beat is heard in frames centred at the same four points of it, wherever it falls,
    // two frames a transform.
    const FrameTransform transform(kChromaFrame);
    auto frameStart = [&](size_t beat, int quarter) {
        // Centres fall at 1/8, 3/8, 5/8 and 7/8 of the beat. At 120 bpm and 44.1 kHz the first is
        // frame 2756, so its start is -1340, before the sound begins.
        const double centre = (beat + (quarter + 0.5) / kFramesPerBeat) * beatFrames;
        return std::lround(centre) - static_cast<long>(kChromaFrame / 2);
    };
    for (size_t beat = 0; beat < beats; ++beat)
        for (int quarter = 0; quarter < kFramesPerBeat; quarter += 2) {
            const std::vector<double> power = transform.Power(mid, frameStart(beat, quarter), &mid,
                                                              frameStart(beat, quarter + 1));
            for (size_t k = 1; k < power.size(); ++k)
                if (pitchClass[k] >= 0)
                    chroma[beat][pitchClass[k]] += power[k];
        }
    for (std::vector<double>& beat : chroma) {
        double sum = 0.0;
        for (double v : beat)
            sum += v;
        // A silent beat keeps its twelve zeros instead of dividing by zero.
        if (sum > 0.0)
            for (double& v : beat)
                v /= sum;
    }
    return chroma;
}

double RepeatedShare(const Sound& s, double bpm, int barsPerBlock, double threshold) {
    const std::vector<std::vector<double>> chroma = BeatChroma(s, bpm);
    const size_t blockBeats = 4 * static_cast<size_t>(barsPerBlock);
    std::vector<std::vector<double>> blocks;
    // Needs barsPerBlock of at least 1; beats left over after the last whole block are ignored.
    for (size_t b = 0; (b + 1) * blockBeats <= chroma.size(); ++b) {
        std::vector<double> block;
        for (size_t beat = b * blockBeats; beat < (b + 1) * blockBeats; ++beat)
            block.insert(block.end(), chroma[beat].begin(), chroma[beat].end());
        blocks.push_back(std::move(block));
    }
    if (blocks.empty())
        return 0.0;
    size_t repeated = 0;
    for (size_t i = 1; i < blocks.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Correlation(blocks[i], blocks[j]) > threshold) {
                ++repeated;
                break;
            }
    // The first block counts in the total but can never be a repeat, so blocks A A B A give 2/4 =
    // 0.5.
    return static_cast<double>(repeated) / blocks.size();
}

}  // namespace soundgen
