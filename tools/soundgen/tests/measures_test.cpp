// The measures the checks read: spectra, width, loudness range, repeats and likeness, each on a
// sound whose answer is known.
#include <gtest/gtest.h>

#include <cmath>

#include "dsp.h"
#include "music_measures.h"
#include "spectrum.h"

namespace soundgen {
namespace {

void AddSine(std::vector<float>& v, double hz, float amplitude, size_t from = 0,
             size_t to = SIZE_MAX) {
    for (size_t i = from; i < std::min(to, v.size()); ++i)
        v[i] += amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * i / kRate));
}

Sound NoiseSound(double seconds, uint32_t seed, bool stereo) {
    Sound s = stereo ? Sound::Stereo(Seconds(seconds)) : Sound::Mono(Seconds(seconds));
    Noise n(seed);
    for (float& v : s.left)
        v = 0.2f * n.White();
    for (float& v : s.right)
        v = 0.2f * n.White();
    return s;
}

// Two channels through one transform give the two powers summed, bin by bin, whether the
// second is another channel or the same one elsewhere.
TEST(Spectrum, OneTransformOfTwoFramesSumsTheirPowers) {
    const Sound s = NoiseSound(0.2, 7, true);
    const FrameTransform t(1024);
    for (long secondFrom : {100L, 2000L}) {
        const std::vector<double> both = t.Power(s.left, 100, &s.right, secondFrom);
        const std::vector<double> a = t.Power(s.left, 100), b = t.Power(s.right, secondFrom);
        ASSERT_EQ(both.size(), 513u);
        for (size_t k = 0; k < both.size(); ++k)
            EXPECT_NEAR(both[k], a[k] + b[k], 1e-3 * (a[k] + b[k]) + 1e-6) << "bin " << k;
    }
}

TEST(Spectrum, SharesAndCentreOfKnownTones) {
    Sound s = Sound::Stereo(Seconds(1.0));
    AddSine(s.left, 1000.0, 0.3f);
    AddSine(s.right, 1000.0, 0.3f);
    Spectrum one(s, 16384);
    EXPECT_NEAR(one.CentroidHz(), 1000.0, 5.0);
    EXPECT_GT(one.Share(950.0, 1050.0), 0.99);

    // Equal power at 20 Hz and 440 Hz: half below 35 Hz, the centre between them.
    Sound two = Sound::Mono(Seconds(2.0));
    AddSine(two.left, 20.0, 0.3f);
    AddSine(two.left, 440.0, 0.3f);
    Spectrum mixed(two, 16384);
    EXPECT_NEAR(mixed.Share(0.0, 35.0), 0.5, 0.01);
    EXPECT_NEAR(mixed.CentroidHz(), 230.0, 5.0);
}

// A short sound counts from its first sample to its last alike: the frames overlap from
// before its start. Two equal tones, one at each end, weigh the same.
TEST(Spectrum, WeighsEverySampleOfAShortSoundAlike) {
    Sound s = Sound::Mono(Seconds(0.2));
    AddSine(s.left, 300.0, 0.3f, 0, Seconds(0.05));
    AddSine(s.left, 3000.0, 0.3f, Seconds(0.15));
    Spectrum sp(s, 16384);
    EXPECT_NEAR(sp.Share(0.0, 1500.0), 0.5, 0.02);
}

TEST(Spectrum, LikenessOfSpectralShapes) {
    const Sound noise = NoiseSound(1.0, 3, false);
    Sound dark = noise, bright = noise, quieter = noise;
    OnePole low;
    low.SetLowpass(300.0f);
    for (float& v : dark.left)
        v = low.Low(v);
    OnePole low2;
    low2.SetLowpass(300.0f);
    for (float& v : bright.left)
        v = v - low2.Low(v);
    quieter.Scale(0.1f);
    EXPECT_NEAR(SpectralLikeness(noise, quieter), 1.0, 1e-6);
    EXPECT_LT(SpectralLikeness(dark, bright), 0.0);
}

TEST(MusicMeasures, SideAgainstMid) {
    Sound mono = NoiseSound(1.0, 5, true);
    mono.right = mono.left;
    EXPECT_LT(SideUnderMidDb(mono), -100.0f);
    Sound half = mono;
    for (float& v : half.right)
        v *= 0.5f;  // side 0.25, mid 0.75 of the left
    EXPECT_NEAR(SideUnderMidDb(half), 20.0 * std::log10(0.25 / 0.75), 0.01);
    EXPECT_NEAR(SideUnderMidDb(NoiseSound(2.0, 6, true)), 0.0f, 0.2f);
}

// A piece a third of the time 12 dB under the rest: its range is those 12 dB; a steady one
// has none.
TEST(MusicMeasures, LoudnessRangeFromQuietToLoud) {
    Sound steady = Sound::Stereo(Seconds(6.0));
    AddSine(steady.left, 220.0, 0.3f);
    AddSine(steady.right, 220.0, 0.3f);
    EXPECT_LT(LoudnessRangeDb(steady), 0.1f);
    Sound stepped = steady;
    for (size_t i = 0; i < static_cast<size_t>(Seconds(2.0)); ++i) {
        stepped.left[i] *= DbToGain(-12.0f);
        stepped.right[i] *= DbToGain(-12.0f);
    }
    EXPECT_NEAR(LoudnessRangeDb(stepped), 12.0f, 0.2f);
}

// Eight 2-bar blocks at 120 bpm (4 s each), each a chord of its own but for two that come
// back, one of them quieter: a quarter of the blocks repeat.
TEST(MusicMeasures, RepeatedBlocksByTheirChroma) {
    const double bpm = 120.0, block = 4.0;
    const int roots[8] = {0, 2, 4, 5, 7, 0, 9, 4};  // blocks 5 and 7 repeat blocks 0 and 2
    Sound s = Sound::Stereo(Seconds(8 * block));
    for (int b = 0; b < 8; ++b) {
        const size_t from = Seconds(b * block), to = Seconds((b + 1) * block);
        const float level = b == 7 ? 0.05f : 0.1f;
        for (int tone : {0, 4, 7})
            AddSine(s.left, MidiToHz(60.0f + roots[b] + tone), level, from, to);
        // The second bar of each block holds another chord, so a block is more than one chord.
        AddSine(s.left, MidiToHz(67.0f + roots[b]), level, from + Seconds(block / 2), to);
    }
    s.right = s.left;
    EXPECT_NEAR(RepeatedShare(s, bpm, 2, 0.98), 2.0 / 8.0, 1e-9);
    const std::vector<std::vector<double>> chroma = BeatChroma(s, bpm);
    ASSERT_EQ(chroma.size(), 64u);
    double sum = 0.0;
    for (double v : chroma[3])
        sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-9);
}

}  // namespace
}  // namespace soundgen
