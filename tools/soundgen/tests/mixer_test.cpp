// The sequencer's mix: the chorus that widens a part, the hats' place, the high-pass under the
// bass, and drums that ring out instead of stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "checks.h"
#include "dsp.h"
#include "music_measures.h"
#include "patches.h"
#include "sequencer.h"

namespace soundgen {
namespace {

// One held pad chord over a one-bar loop, its part widened by the chorus or not.
Arrangement PadLoop(float chorus) {
    Arrangement a;
    a.bpm = 120;
    a.bars = 1;
    a.reverbLevel = 0.0f;
    a.delayLevel = 0.0f;
    a.parts = {{patches::WarmPad(), 0.0f, 1.0f, 0.0f, 0.0f, chorus}};
    for (float midi : {57.0f, 60.0f, 64.0f})
        a.notes.push_back({0.0, 4.0, midi, 0.8f, 0});
    return a;
}

TEST(Mixer, ChorusWidensAPartAndCarriesOverTheLoopSeam) {
    EXPECT_LT(SideUnderMidDb(Render(PadLoop(0.0f))), -60.0f) << "a centred part is mono";
    Sound wide = Render(PadLoop(0.8f));
    const float side = SideUnderMidDb(wide);
    EXPECT_GT(side, -12.0f);
    EXPECT_LT(side, -3.0f);
    // As a loop it joins: no click and no kink at the seam, with the sway mid-cycle there.
    wide.Scale(DbToGain(-20.0f) / wide.Rms());
    const Entry loop{"music", "Test", Kind::LoopingMusic, 1.0, 3.0, 0.0f, -20.0f, nullptr};
    const Verdict v = Inspect(loop, wide, kRate);
    EXPECT_TRUE(v.faults.empty()) << (v.faults.empty() ? "" : v.faults[0]);
}

// Power of each side of a render.
std::pair<double, double> SidePowers(const Sound& s) {
    double l = 0.0, r = 0.0;
    for (size_t i = 0; i < s.frames(); ++i) {
        l += static_cast<double>(s.left[i]) * s.left[i];
        r += static_cast<double>(s.right[i]) * s.right[i];
    }
    return {l, r};
}

// A hat goes where the arrangement puts it, by the equal-power pan law, and as far under
// the rest of the kit as it says.
TEST(Mixer, HatsSitToTheirSideAndUnderTheKit) {
    Arrangement a;
    a.bars = 1;
    a.loop = false;
    a.tailSeconds = 0.5;
    a.reverbLevel = 0.0f;
    a.drumReverb = 0.0f;
    a.drums = {{0.0, Drum::ClosedHat, 1.0f}};
    a.hatDb = 0.0f;
    const auto [left, right] = SidePowers(Render(a));
    const double angle = (1.0 + a.hatPan) * M_PI / 4.0;
    EXPECT_NEAR(10.0 * std::log10(right / left), 20.0 * std::log10(std::tan(angle)), 0.1);
    a.hatDb = -5.0f;
    const auto [quietLeft, quietRight] = SidePowers(Render(a));
    EXPECT_NEAR(10.0 * std::log10((quietLeft + quietRight) / (left + right)), -5.0, 0.05);
}

float RenderedRms(float midi) {
    Arrangement a;
    a.bars = 2;
    a.reverbLevel = 0.0f;
    a.delayLevel = 0.0f;
    Patch sine = patches::SubBass();
    sine.mix2 = 0.0f;
    sine.wave = Wave::Sine;
    sine.cutoff = 2000.0f;
    a.parts = {{sine, 0.0f, 1.0f, 0.0f, 0.0f}};
    a.notes = {{0.0, 8.0, midi, 1.0f, 0}};
    return Render(a).Rms();
}

// A tone under 20 Hz comes out at least 12 dB quieter than one at 98 Hz played alike.
TEST(Mixer, HighPassTakesWhatRumblesUnderTheBass) {
    EXPECT_LT(GainToDb(RenderedRms(15.0f)) - GainToDb(RenderedRms(43.0f)), -12.0f);
}

// The crash still shimmers when its sample ends; it fades over its last 300 ms, so a piece
// that ends on it has no tail cut off.
TEST(DrumKit, TheCrashRingsOut) {
    const DrumKit kit{KitTuning{}};
    const std::vector<float>& crash = kit.Sample(Drum::Crash);
    Sound s{crash, crash};
    s.Scale(DbToGain(-25.0f) / s.Rms());
    const Entry jingle{"music", "Test", Kind::OnceMusic, 1.0, 3.0, 0.0f, -25.0f, nullptr};
    const Verdict v = Inspect(jingle, s, kRate);
    EXPECT_TRUE(v.faults.empty()) << (v.faults.empty() ? "" : v.faults[0]);
    EXPECT_LT(v.measured.tailFallDb, 20.0f);
}

}  // namespace
}  // namespace soundgen
