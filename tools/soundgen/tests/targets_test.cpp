// The files' own targets: a well-made level track and effects pass; each fault is found by
// the figure it spoils.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dsp.h"
#include "targets.h"

namespace soundgen {
namespace {

// Builds synthetic sounds, hands each to CheckTargets and looks at the fault texts it adds. The
// fixtures start from a sound meant to pass and change it, so a failing case points at one
// measured figure. CheckTargets chooses its targets by the Entry's file name, so the names in the
// cases matter as much as the sounds. Tempo and block length are tied: at 240 bpm a beat is 0.25 s
// and two 4-beat bars are 2 s, so change both together.
constexpr double kBpm = 240.0;
constexpr double kBlockSeconds = 2.0;  // two bars at 240 bpm
constexpr int kBlocks = 12;

// The defaults describe the track that passes, and a case sets one field to spoil one figure. A
// default moved out of its target would break every case at once.
struct TrackFixture {
    bool quietStart = true;  // its first quarter 8 dB under the rest
    bool wide = true;        // its right channel at half the left's level
    bool repeats = false;    // its second half as its first
    float hiss = 0.0f;       // noise over 6 kHz
    float rumble = 0.0f;     // a 20 Hz tone
};

// Twelve 2-bar blocks, each a major chord on its own root, a second chord in its second bar.
Sound LevelTrack(const TrackFixture& f) {
    Sound s = Sound::Stereo(Seconds(kBlocks * kBlockSeconds));
    Noise noise(17);
    Svf high;
    high.Set(9000.0f, 0.7f);
    for (size_t i = 0; i < s.frames(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        int block = static_cast<int>(t / kBlockSeconds);
        // Blocks 6 to 11 take the chords of blocks 0 to 5, which needs an even block count.
        if (f.repeats)
            block %= kBlocks / 2;
        const bool secondBar = std::fmod(t, kBlockSeconds) >= kBlockSeconds / 2;
        // As 7 and 12 share no factor, the twelve blocks get twelve different roots (0, 7, 2, 9,
        // ...), so no block repeats unless asked to. Block 2 gives 14 % 12 = 2, and 7 in its
        // second bar.
        const int root = (block * 7) % 12 + (secondBar ? 5 : 0);
        double v = 0.0;
        for (int tone : {0, 4, 7})
            v += 0.08 * std::sin(2.0 * M_PI * MidiToHz(57.0f + root + tone) * t);
        // At 0.15 the rumble outweighs the chord: 0.15 squared is 0.0225 against 3 * 0.08 squared
        // = 0.0192, some 54% of the power.
        v += f.rumble * std::sin(2.0 * M_PI * 20.0 * t);
        v += f.hiss * high.Process(noise.White(), Svf::kHigh);
        // Applied to the whole mix, so the quiet quarter (6 s, three blocks) keeps its spectral
        // balance.
        if (f.quietStart && t < kBlocks * kBlockSeconds / 4)
            v *= DbToGain(-8.0f);
        s.left[i] = static_cast<float>(v);
        // Half level on the right gives side 0.25 and mid 0.75 of the left, about -9.5 dB; equal
        // channels leave no side at all.
        s.right[i] = f.wide ? 0.5f * s.left[i] : s.left[i];
    }
    return s;
}

bool HasFault(const std::vector<std::string>& faults, const char* part) {
    for (const std::string& f : faults)
        if (f.find(part) != std::string::npos)
            return true;
    return false;
}

// The sound is made by a function, so each one is built only when its case runs.
struct TargetCase {
    const char* what;
    std::function<Sound()> make;
    const char* fault;  // the start of the figure that fails, or null for none
};

TEST(LevelTrackTargets, FindEachFaultByItsFigure) {
    const TargetCase cases[] = {
        {"a well-made track", [] { return LevelTrack({}); }, nullptr},
        {"nearly mono", [] { return LevelTrack({.wide = false}); }, "side"},
        {"hissing", [] { return LevelTrack({.hiss = 0.1f}); }, ">6 kHz"},
        {"rumbling", [] { return LevelTrack({.rumble = 0.15f}); }, "<35 Hz"},
        {"flat", [] { return LevelTrack({.quietStart = false}); }, "range"},
        {"its second half its first again", [] { return LevelTrack({.repeats = true}); },
         "repeats"},
    };
    const Entry track{"music", "Tarsolan0", Kind::LoopingMusic,      10, 120, 0.0f,
                      -18.0f,  nullptr,     static_cast<float>(kBpm)};
    for (const TargetCase& c : cases) {
        std::vector<std::string> faults;
        const std::vector<Reading> readings = CheckTargets(track, c.make(), faults);
        // Readings come back for figures that pass too, so the count is the same in every case.
        EXPECT_EQ(readings.size(), 5u) << c.what;
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        // Exactly one fault: a fixture must not upset a second figure along the way.
        EXPECT_EQ(faults.size(), 1u) << c.what;
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.what << " should fail on " << c.fault;
    }
}

// Noise through a band-pass, decaying, with an optional thump at its onset.
Sound Burst(double seconds, float centreHz, float tau, float thump) {
    Sound s = Sound::Mono(Seconds(seconds));
    Noise noise(23);
    Svf band;
    band.Set(centreHz, 1.5f);
    for (size_t i = 0; i < s.frames(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = band.Process(noise.White(), Svf::kBand) * std::exp(-t / tau);
        // The thump fades linearly to zero at 80 ms, so it ends without a step.
        if (t < 0.08f)
            v += thump * std::sin(kTwoPi * 80.0f * t) * (1.0f - t / 0.08f);
        s.left[i] = v;
    }
    // Scaling comes last, so a stronger thump leaves the noise quieter: the peak stays 0.5, about
    // -6 dBFS.
    s.Scale(0.5f / s.Peak());
    return s;
}

struct EffectCase {
    const char* file;
    const char* what;
    std::function<Sound()> make;
    const char* fault;
};

TEST(EffectTargets, FindEachFaultByItsFigure) {
    auto loudestAt = [](double seconds) {
        // With a 10 s decay the noise loses only about a quarter of its level over 2.8 s, so the
        // 50 ms raised fourfold (12 dB) stand out wherever they are put.
        Sound s = Burst(2.8, 1000.0f, 10.0f, 0.0f);
        for (size_t i = Seconds(seconds); i < static_cast<size_t>(Seconds(seconds + 0.05)); ++i)
            s.left[i] *= 4.0f;
        return s;
    };
    auto rumbleAt = [](float rmsDb) {
        Sound s = Burst(1.0, 200.0f, 100.0f, 0.0f);
        OnePole a, b;
        a.SetLowpass(400.0f);
        b.SetLowpass(400.0f);
        for (float& v : s.left)
            v = b.Low(a.Low(v));
        // Set after both low-passes, since they change the level.
        s.Scale(DbToGain(rmsDb) / s.Rms());
        return s;
    };
    // What lies over 8 kHz at -46 dBFS: some 8 dB under the first version's crackle.
    auto crackling = [] {
        Sound s = Burst(0.6, 300.0f, 0.1f, 2.0f);
        std::vector<float> top(s.frames());
        Noise noise(29);
        Svf high;
        high.Set(12000.0f, 0.7f);
        double power = 0.0;
        for (float& v : top) {
            v = high.Process(noise.White(), Svf::kHigh);
            power += static_cast<double>(v) * v;
        }
        // Brings the measured rms to -46 dBFS: an rms of 0.1 would need a gain of about 0.05. It
        // is added after Burst has set its peak, so the level is absolute.
        const float gain = DbToGain(-46.0f) / static_cast<float>(std::sqrt(power / top.size()));
        for (size_t i = 0; i < s.frames(); ++i)
            s.left[i] += gain * top[i];
        return s;
    };
    const EffectCase cases[] = {
        {"PhotonHit", "a sizzle at 3.5 kHz", [] { return Burst(0.2, 3500.0f, 0.05f, 0.0f); },
         nullptr},
        {"PhotonHit", "a hiss at 11 kHz", [] { return Burst(0.2, 11000.0f, 0.05f, 0.0f); },
         "centroid"},
        {"Explosion3", "a roar with no thump", [] { return Burst(0.6, 300.0f, 0.1f, 0.0f); },
         "thump"},
        {"Explosion3", "a blast with a thump and a little crackle", [=] { return crackling(); },
         nullptr},
        {"Explosion3", "a blast with no crackle left",
         [] { return Burst(0.6, 300.0f, 0.1f, 2.0f); }, ">8 kHz"},
        {"Explosion3", "a bright blast", [] { return Burst(0.6, 1500.0f, 0.1f, 0.3f); },
         "centroid"},
        {"Booster", "a rumble at -20 dBFS", [=] { return rumbleAt(-20.0f); }, nullptr},
        {"Booster", "a rumble at -14 dBFS", [=] { return rumbleAt(-14.0f); }, "rms"},
        {"LoadSound", "landing at 2.2 s", [=] { return loudestAt(2.2); }, nullptr},
        {"LoadSound", "loudest at its start", [=] { return loudestAt(0.3); }, "loudest at"},
    };
    for (const EffectCase& c : cases) {
        const Entry e{"sounds", c.file, Kind::Effect, 0.1, 3.0, 0.0f, -6.0f, nullptr};
        std::vector<std::string> faults;
        CheckTargets(e, c.make(), faults);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
            continue;
        }
        // Other faults may come along with the expected one here, unlike in the level track test.
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.what << " should fail on " << c.fault;
    }
}

TEST(EffectTargets, OtherFilesHaveNone) {
    // The burst is centred at 11 kHz, like the one that fails PhotonHit's centroid; under this
    // name nothing is measured.
    const Entry e{"sounds", "Click", Kind::Effect, 0.05, 0.3, 0.0f, -6.0f, nullptr};
    std::vector<std::string> faults;
    EXPECT_TRUE(CheckTargets(e, Burst(0.1, 11000.0f, 0.01f, 0.0f), faults).empty());
    EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace soundgen
