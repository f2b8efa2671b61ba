// The level tracks' forms: a breakdown in every one, and the tune varied where it comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "level_music.h"

namespace soundgen {
namespace {

// Every level track drops its drums, its bass and its tune for 4 to 8 bars once, its only
// drums there a snare roll in the last bar building back in, and the full groove on either
// side.
TEST(LevelTracks, EachBreaksDownOnceAndBuildsBackIn) {
    for (int track = 1; track <= 9; ++track) {
        const TrackPlan plan = LevelTrackPlan(track);
        int bar = 0, breakdowns = 0, from = 0, to = 0;
        for (const Section& s : plan.sections) {
            if (s.drums == 0 && !s.bass && !s.lead) {
                ++breakdowns;
                from = bar;
                to = bar + s.bars;
                EXPECT_GE(s.bars, 4) << "track " << track;
                EXPECT_LE(s.bars, 8) << "track " << track;
            }
            bar += s.bars;
        }
        ASSERT_EQ(breakdowns, 1) << "track " << track;
        ASSERT_GT(from, 0) << "track " << track;
        ASSERT_LT(to, bar) << "track " << track;

        const Arrangement a = Compose(plan);
        bool drumsBefore = false, drumsAfter = false;
        for (const DrumHit& h : a.drums) {
            const int at = static_cast<int>(h.beat / 4.0);
            drumsBefore = drumsBefore || at == from - 1;
            drumsAfter = drumsAfter || at == to;
            if (at >= from && at < to) {
                EXPECT_EQ(at, to - 1) << "track " << track << ": drums in the breakdown";
                EXPECT_EQ(h.drum, Drum::Snare) << "track " << track;
            }
        }
        EXPECT_TRUE(drumsBefore && drumsAfter) << "track " << track;
        for (const NoteEvent& n : a.notes) {
            if (n.beat >= from * 4.0 && n.beat < to * 4.0) {
                EXPECT_TRUE(n.part != kBass && n.part != kLead) << "track " << track;
            }
        }
    }
}

// Played again varied, a section keeps the tune's notes on the first and third beats (as
// pitch classes: the line may sit an octave away) but not all its other notes, walks its bass
// and adds the counter-melody, which plays nowhere else.
TEST(LevelTracks, TheTuneComesBackVaried) {
    TrackPlan p = LevelTrackPlan(1);
    p.progressions = {{0, 3, 0, 6}};
    p.sections = {{.bars = 8}, {.bars = 8, .vary = true, .counter = true}};
    const Arrangement a = Compose(p);
    std::map<double, int> first, again;  // lead onsets within the section, pitch classes
    std::map<int, int> bassFirst, bassAgain;
    int counters = 0;
    for (const NoteEvent& n : a.notes) {
        const bool second = n.beat >= 32.0;
        const double at = n.beat - (second ? 32.0 : 0.0);
        if (n.part == kLead && at < 28.0)  // the cadence bar is its own
            (second ? again : first)[at] = static_cast<int>(n.midi) % 12;
        if (n.part == kBass)
            ++(second ? bassAgain : bassFirst)[static_cast<int>(n.midi) % 12];
        if (n.part == kCounter) {
            EXPECT_TRUE(second) << "a counter-melody note at beat " << n.beat;
            ++counters;
        }
    }
    EXPECT_EQ(counters, 8 * 4);
    int kept = 0, strong = 0;
    for (const auto& [at, pitch] : first)
        if (std::fmod(at, 2.0) == 0.0) {
            ++strong;
            kept += again.count(at) && again.at(at) == pitch;
        }
    EXPECT_GT(strong, 0);
    EXPECT_EQ(kept, strong);
    EXPECT_NE(first, again);
    EXPECT_GT(bassAgain.size(), bassFirst.size()) << "the varied bass walks through more notes";
}

}  // namespace
}  // namespace soundgen
