#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue.h"
#include "checks.h"
#include "composer.h"
#include "dsp.h"
#include "patches.h"
#include "platform/sound_limiter.h"
#include "sequencer.h"
#include "vorbis_file.h"

namespace soundgen {
namespace {

// Phase starts at zero, so the tone loops smoothly only when seconds times hz is a whole number:
// 441 Hz for 1 s ends where it began, while 441.25 Hz stops a quarter cycle on, near the peak, and
// jumps back to 0.
Sound Sine(double seconds, double hz, float amplitude, int channels = 1) {
    Sound s = channels == 1 ? Sound::Mono(Seconds(seconds)) : Sound::Stereo(Seconds(seconds));
    for (size_t i = 0; i < s.frames(); ++i) {
        s.left[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * i / kRate));
        if (channels == 2)
            s.right[i] = s.left[i];
    }
    return s;
}

// A decaying tone that starts at once and dies away to nothing: a well-made effect.
Sound Ping(double seconds) {
    Sound s = Sine(seconds, 800.0, 0.3f);
    // The time constant is 0.04 s, so after 0.5 s the level has fallen by exp(-12.5) to about a
    // millionth of full scale, which counts as ending in silence.
    for (size_t i = 0; i < s.frames(); ++i)
        s.left[i] *= std::exp(-static_cast<float>(i) / (0.04f * kRate));
    return s;
}

// One second of a chord with a shimmer over 8 kHz that dies away as a cymbal does, faded over
// its last 300 ms, at an average level of -10.5 dBFS. Or the shimmer stops at 0.25 s, some
// -60 dBFS, as a cymbal's tail cut while it rings.
Sound Jingle(bool cutShimmer) {
    Sound s = Sine(1.0, 440.0, 0.42f, 2);
    Noise noise(9);
    Svf high;
    high.Set(9000.0f, 0.7f);
    const size_t n = s.frames(), fade = Seconds(0.3);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float shimmer = 0.02f * high.Process(noise.White(), Svf::kHigh) * std::exp(-t / 0.15f);
        if (cutShimmer && t >= 0.25f)
            shimmer = 0.0f;
        const float g = i + fade < n ? 1.0f : 0.5f - 0.5f * std::cos(kPi * (n - i) / fade);
        s.left[i] = (s.left[i] + shimmer) * g;
        s.right[i] = s.left[i];
    }
    s.Scale(DbToGain(-10.5f) / s.Rms());
    return s;
}

// A loop whose slope turns at its seam without a step: a slow swell of one cycle a loop, a
// shallow V pressed into it, 200 ms wide, its point at the seam.
Sound KinkedLoop() {
    Sound s = Sine(1.0, 1.0, 0.42f, 2);
    const long n = static_cast<long>(s.frames()), half = Seconds(0.1);
    for (long i = 0; i < n; ++i) {
        const long fromSeam = std::min(i, n - i);
        if (fromSeam < half)
            s.left[i] += 0.05f * static_cast<float>(fromSeam - half) / half;
        s.right[i] = s.left[i];
    }
    return s;
}

struct CheckCase {
    const char* what;
    Kind kind;
    Sound sound;
    const char* fault;  // a part of the expected fault's text, or null for none
};

TEST(SoundChecks, FindEachFaultAndPassWellMadeSounds) {
    Sound late = Ping(0.5);
    late.left.insert(late.left.begin(), Seconds(0.02), 0.0f);
    Sound abrupt = Sine(0.5, 800.0, 0.3f);
    Sound loud = Ping(0.5);
    loud.Scale(0.95f / loud.Peak());
    Sound gap = Sine(1.0, 441.0, 0.3f);
    std::fill(gap.left.end() - Seconds(0.2), gap.left.end(), 0.0f);
    Sound quiet = Ping(0.5);
    quiet.Scale(0.5f);

    const CheckCase cases[] = {
        {"a clean effect", Kind::Effect, Ping(0.5), nullptr},
        {"20 ms of silence first", Kind::Effect, late, "starts late"},
        {"cut off while sounding", Kind::Effect, abrupt, "does not end in silence"},
        {"peak at -0.4 dBFS", Kind::Effect, loud, "above -3 dBFS"},
        {"6 dB under its level", Kind::Effect, quiet, "not -10.5 dBFS"},
        {"too long", Kind::Effect, Ping(2.0), "outside its range"},
        {"a loop of whole cycles", Kind::LoopingEffect, Sine(1.0, 441.0, 0.3f), nullptr},
        {"a loop ending mid-cycle", Kind::LoopingEffect, Sine(1.0, 441.25, 0.3f),
         "click at the loop point"},
        {"a loop that falls silent", Kind::LoopingEffect, gap, "gap at the loop point"},
        {"mono music", Kind::LoopingMusic, Sine(1.0, 441.0, 0.3f), "must be stereo"},
        // Music goes by its average level: a sine's is 3 dB under its peak.
        {"music at its level", Kind::LoopingMusic, Sine(1.0, 441.0, 0.42f, 2), nullptr},
        {"music 3 dB under its level", Kind::LoopingMusic, Sine(1.0, 441.0, 0.3f, 2),
         "average level -13.47 dBFS"},
        {"a slow swell round the loop", Kind::LoopingMusic, Sine(1.0, 1.0, 0.42f, 2), nullptr},
        {"the swell with its slope turning at the seam", Kind::LoopingMusic, KinkedLoop(),
         "kink at the loop point"},
        {"a jingle fading out", Kind::OnceMusic, Jingle(false), nullptr},
        {"a jingle whose shimmer is cut while it rings", Kind::OnceMusic, Jingle(true),
         "a tail is cut"},
    };
    for (const CheckCase& c : cases) {
        // Its level that of the clean effect's peak, 0.3.
        Entry e{"sounds", "Test", c.kind, 0.4, 1.1, 0.0f, -10.5f, nullptr};
        Verdict v = Inspect(e, c.sound, kRate);
        if (!c.fault) {
            EXPECT_TRUE(v.faults.empty())
                << c.what << ": " << (v.faults.empty() ? "" : v.faults[0]);
            continue;
        }
        bool found = false;
        for (const std::string& f : v.faults)
            found = found || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.what << " should give \"" << c.fault << "\"";
    }
}

// The same ping passes at kRate in the test above, so the rate is the only thing wrong here, and
// it has to be the first fault listed.
TEST(SoundChecks, RefuseAnotherSampleRate) {
    Entry e{"sounds", "Test", Kind::Effect, 0.4, 1.1, 0.0f, -10.5f, nullptr};
    Verdict v = Inspect(e, Ping(0.5), 22050);
    ASSERT_FALSE(v.faults.empty());
    EXPECT_NE(v.faults[0].find("sample rate"), std::string::npos);
}

// The busy mix is heard through the game's limiter: a moment whose sum stays under its
// threshold passes untouched; a louder one is turned down, at most by what its sum exceeds.
TEST(BusyMix, ReportsWhatTheLimiterDoes) {
    const Sound music = Sine(2.0, 441.0, 0.2f, 2);
    const Sound booster = Sine(1.0, 220.0, 0.1f);
    // The three tones differ in frequency, so somewhere their peaks nearly coincide and the
    // amplitudes add: 0.2 + 0.1 + 0.2 = 0.5, then 0.2 + 0.1 + 0.8 = 1.1, which is over full scale.
    for (float effectPeak : {0.2f, 0.8f}) {
        const Sound effect = Sine(0.5, 330.0, effectPeak);
        // The moment holds the addresses of the effect and the booster, so both must outlive the
        // measurement.
        const BusyMoment moment{"test", {&effect}, {0}, &booster};
        const BusyMix b = MeasureBusyMix(moment, {music}, 1);
        EXPECT_NEAR(b.worstSumPeak, 0.3f + effectPeak, 0.02f) << effectPeak;
        EXPECT_LT(b.worstPeak, 1.0f) << effectPeak;
        // The sums are about -6.0 and +0.8 dBFS. Branching on the measured excess, not on the loop
        // value, keeps the test in step with the limiter's threshold.
        const float overDb = GainToDb(b.worstSumPeak) - platform::SoundLimiter::kThresholdDb;
        if (overDb < 0.0f) {
            EXPECT_EQ(b.limitedShare, 0.0f);
            EXPECT_EQ(b.reductionDb999, 0.0f);
            // The tolerance is one step of a 16-bit sample.
            EXPECT_NEAR(b.worstPeak, b.worstSumPeak, 1.0f / 32768);
            continue;
        }
        EXPECT_GT(b.limitedShare, 0.3f) << "half the moment holds the loud effect";
        EXPECT_LT(b.limitedShare, 0.9f);
        // The turn-down has to lie close to the excess: 0.05 dB over it is allowed for rounding,
        // and up to 1.5 dB under it.
        EXPECT_LE(b.reductionDb999, overDb + 0.05f);
        EXPECT_GT(b.reductionDb999, overDb - 1.5f);
    }
}

// At 120 bpm the single bar lasts 2 s and the note starts at 1.75 s, so its ringing crosses the
// bar's end. Reverb and delay are off, leaving just the dry voice to compare.
Arrangement OneNote(bool loop) {
    Arrangement a;
    a.bpm = 120;
    a.bars = 1;
    a.loop = loop;
    a.tailSeconds = 3.0;
    a.reverbLevel = 0.0f;
    a.delayLevel = 0.0f;
    a.parts = {{patches::Pluck(), 0.0f, 1.0f, 0.0f, 0.0f}};
    // Starts half a beat before the bar's end and rings on past it.
    a.notes = {{3.5, 1.0, 60.0f, 1.0f, 0}};
    return a;
}

// What a loop holds at each frame is the piece played once folded onto itself: the part that
// rings past the end is heard again from the start.
TEST(LoopRendering, WrapsTheTailOfTheLastBarIntoTheStart) {
    Sound loop = Render(OneNote(true));
    Sound once = Render(OneNote(false));
    const size_t n = loop.frames();
    ASSERT_EQ(n, static_cast<size_t>(Seconds(2.0)));
    float worst = 0.0f, tailEnergy = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        // Frame i of the loop should equal frame i of the single pass plus frame i + n, the one
        // that falls a whole loop later; the bound check covers a single pass that ends before
        // that.
        float folded = once.left[i] + (i + n < once.frames() ? once.left[i + n] : 0.0f);
        worst = std::max(worst, std::fabs(loop.left[i] - folded));
        // The note starts at 1.75 s, so sound in the first 0.2 s can only have been wrapped round.
        // Without this sum, two silent renders would pass.
        if (i < static_cast<size_t>(Seconds(0.2)))
            tailEnergy += std::fabs(loop.left[i]);
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_GT(tailEnergy, 1.0f) << "the note's ringing should be heard at the loop's start";
    // On repeat the last frame is followed by the first, so a large step between them would be
    // heard as a click.
    EXPECT_LT(std::fabs(loop.left[0] - loop.left[n - 1]), 0.05f);
}

TEST(OggVorbis, RoundTripKeepsLengthRateChannelsAndShape) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "soundgen_roundtrip.ogg").string();
    Sound s = Sine(0.75, 440.0, 0.25f, 2);
    for (float quality : {kMusicQuality, kEffectQuality}) {
        SCOPED_TRACE(quality);
        ASSERT_TRUE(WriteOggVorbis(path, s, quality));
        bool ok = false;
        int rate = 0;
        Sound back = ReadOggVorbis(path, &ok, &rate);
        std::filesystem::remove(path);
        ASSERT_TRUE(ok);
        EXPECT_EQ(rate, kRate);
        EXPECT_EQ(back.channels(), 2);
        ASSERT_EQ(back.frames(), s.frames());
        float worst = 0.0f;
        for (size_t i = 0; i < s.frames(); ++i)
            worst = std::max(worst, std::fabs(back.left[i] - s.left[i]));
        EXPECT_LT(worst, 0.03f);
    }
}

TEST(OggVorbis, MissingFileIsReportedNotDecoded) {
    // Starts as true so that a reader which never sets it would fail the test.
    bool ok = true;
    int rate = 0;
    Sound s = ReadOggVorbis("/nonexistent/soundgen.ogg", &ok, &rate);
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.frames(), 0u);
}

// Steps count from 0 at the tonic, seven to the octave, and negative ones go down. For -6 from 61
// that is step 1 of the octave below: 61 - 12 + 1 = 50.
TEST(Composer, ScaleStepsAcrossOctaves) {
    EXPECT_EQ(ScaleNote(60, Mode::Major, 0), 60);
    EXPECT_EQ(ScaleNote(60, Mode::Major, 7), 72);
    EXPECT_EQ(ScaleNote(60, Mode::Major, -1), 59);
    EXPECT_EQ(ScaleNote(60, Mode::Minor, 2), 63);
    EXPECT_EQ(ScaleNote(59, Mode::Phrygian, 1), 60);
    EXPECT_EQ(ScaleNote(65, Mode::Lydian, 3), 71);
    EXPECT_EQ(ScaleNote(61, Mode::PhrygianDominant, -6), 50);
}

// Every note the composer writes, tune, chords, bass, arpeggio and counter-melody alike, the
// tune varied or not, is in the key, and the piece is as long as its sections.
TEST(Composer, KeepsEveryNoteInTheKeyAndTheFormsLength) {
    TrackPlan p;
    p.tonic = 62;
    p.mode = Mode::Dorian;
    p.progressions = {{0, 3, 6, 4}, {2, 5, 1, 0}};
    p.sections = {{.bars = 8, .progression = 0, .arp = true},
                  {.bars = 4,
                   .progression = 1,
                   .motif = 1,
                   .leadOctave = 1,
                   .vary = true,
                   .counter = true,
                   .drums = 1}};
    p.bassLine = BassLine::Syncopated;
    p.sevenths = true;
    Arrangement a = Compose(p);
    EXPECT_EQ(a.bars, 12);
    std::set<int> parts;
    std::set<int> scale;
    for (int i = 0; i < 7; ++i)
        scale.insert(ScaleNote(62, Mode::Dorian, i) % 12);
    for (const NoteEvent& n : a.notes) {
        EXPECT_TRUE(scale.count(static_cast<int>(n.midi) % 12))
            << "note " << n.midi << " at beat " << n.beat;
        EXPECT_LT(n.beat, a.bars * 4.0);
        parts.insert(n.part);
    }
    EXPECT_EQ(parts.size(), static_cast<size_t>(kPartCount));
    EXPECT_FALSE(a.drums.empty());
}

}  // namespace
}  // namespace soundgen
