#include "targets.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "dsp.h"
#include "music_measures.h"
#include "spectrum.h"

namespace soundgen {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

struct Bounds {
    Figure figure;
    double least, most;
};

struct FileTargets {
    const char* file;
    std::vector<Bounds> bounds;
};

// Every level track: stereo as wide as other games' (their side signal 6 to 16 dB under the
// mid), little hiss and no rumble under the bass, quiet moments as well as loud ones, and
// the tune varied where it comes back.
const Bounds kLevelTrack[] = {
    {Figure::SideUnderMidDb, -16.0, -6.0}, {Figure::Above6kHzPercent, 0.0, 2.0},
    {Figure::Below35HzPercent, 0.0, 3.0},  {Figure::LoudnessRangeDb, 5.0, kNone},
    {Figure::RepeatsPercent, 0.0, 25.0},
};

// The effects whose voice is told by a number. The explosions' thump carries them: their
// centre of mass sits low, and what lies over 8 kHz is 5 to 12 dB under the -43.0, -41.3 and
// -37.6 dBFS of their first versions, whose crackle hissed.
const FileTargets kEffects[] = {
    {"PhotonHit", {{Figure::CentroidHz, 2000.0, 6000.0}}},
    {"Explosion1",
     {{Figure::CentroidHz, 0.0, 450.0},
      {Figure::ThumpPercent, 40.0, 100.0},
      {Figure::Above8kHzDb, -55.0, -48.0}}},
    {"Explosion2",
     {{Figure::CentroidHz, 0.0, 450.0},
      {Figure::ThumpPercent, 40.0, 100.0},
      {Figure::Above8kHzDb, -53.3, -46.3}}},
    {"Explosion3",
     {{Figure::CentroidHz, 0.0, 450.0},
      {Figure::ThumpPercent, 40.0, 100.0},
      {Figure::Above8kHzDb, -49.6, -42.6}}},
    // Under the music's own level: the booster runs for seconds at a time.
    {"Booster", {{Figure::RmsDb, -22.0, -18.0}, {Figure::Above4kHzPercent, 0.0, 1.0}}},
    // Its landing meets the level music, which starts when the set-up's last screen has stood
    // for two seconds (LoadSound starts as the set-up begins; loading takes a fifth of a
    // second more).
    {"LoadSound", {{Figure::LoudestAtSeconds, 2.1, 2.35}}},
};

const Likeness kLikenesses[] = {
    // The craft's own end must not sound like any mine's.
    {"Blowup", "Explosion1", 0.85},
};

struct FigureName {
    const char* name;
    const char* unit;
    int decimals;
};

FigureName NameOf(Figure f) {
    switch (f) {
        case Figure::SideUnderMidDb:
            return {"side", "dB", 1};
        case Figure::Above6kHzPercent:
            return {">6 kHz", "%", 2};
        case Figure::Below35HzPercent:
            return {"<35 Hz", "%", 2};
        case Figure::LoudnessRangeDb:
            return {"range", "dB", 1};
        case Figure::RepeatsPercent:
            return {"repeats", "%", 0};
        case Figure::CentroidHz:
            return {"centroid", "Hz", 0};
        case Figure::Above8kHzDb:
            return {">8 kHz", "dBFS", 1};
        case Figure::ThumpPercent:
            return {"thump", "%", 0};
        case Figure::Above4kHzPercent:
            return {">4 kHz", "%", 2};
        case Figure::RmsDb:
            return {"rms", "dBFS", 1};
        case Figure::LoudestAtSeconds:
            return {"loudest at", "s", 2};
    }
    return {"?", "", 0};
}

std::string Format(double value, int decimals, const char* unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f %s", decimals, value, unit);
    return buf;
}

Sound Head(const Sound& s, double seconds) {
    const size_t n = std::min(s.frames(), static_cast<size_t>(Seconds(seconds)));
    Sound head;
    head.left.assign(s.left.begin(), s.left.begin() + n);
    if (!s.right.empty())
        head.right.assign(s.right.begin(), s.right.begin() + n);
    return head;
}

double LoudestAt(const Sound& s) {
    const size_t w = Seconds(0.05);
    double sum = 0.0, best = -1.0;
    size_t at = 0;
    auto power = [&](size_t i) {
        double p = static_cast<double>(s.left[i]) * s.left[i];
        return s.right.empty() ? p : p + static_cast<double>(s.right[i]) * s.right[i];
    };
    for (size_t i = 0; i < s.frames(); ++i) {
        sum += power(i);
        if (i >= w)
            sum -= power(i - w);
        if (i + 1 >= w && sum > best) {
            best = sum;
            at = i + 1 - w;
        }
    }
    return static_cast<double>(at) / kRate;
}

// The figures of one file, each measured once when first asked for.
class Measures {
public:
    Measures(const Entry& e, const Sound& s) : e_(e), s_(s) {}
    double Of(Figure f) {
        switch (f) {
            case Figure::SideUnderMidDb:
                return SideUnderMidDb(s_);
            case Figure::Above6kHzPercent:
                return 100.0 * Whole().Share(6000.0, kNone);
            case Figure::Below35HzPercent:
                return 100.0 * Whole().Share(0.0, 35.0);
            case Figure::LoudnessRangeDb:
                return LoudnessRangeDb(s_);
            case Figure::RepeatsPercent:
                return 100.0 * RepeatedShare(s_, e_.bpm, 2, 0.98);
            case Figure::CentroidHz:
                return Whole().CentroidHz();
            case Figure::Above8kHzDb:
                return 10.0 * std::log10(Whole().Share(8000.0, kNone) + 1e-20) + GainToDb(s_.Rms());
            case Figure::ThumpPercent:
                return 100.0 * Spectrum(Head(s_, 0.08), kSize).Share(60.0, 120.0);
            case Figure::Above4kHzPercent:
                return 100.0 * Whole().Share(4000.0, kNone);
            case Figure::RmsDb:
                return GainToDb(s_.Rms());
            case Figure::LoudestAtSeconds:
                return LoudestAt(s_);
        }
        return 0.0;
    }

private:
    static constexpr size_t kSize = 16384;  // 2.7 Hz bins, fine enough for the lowest bands
    const Spectrum& Whole() {
        if (!whole_)
            whole_.emplace(s_, kSize);
        return *whole_;
    }
    const Entry& e_;
    const Sound& s_;
    std::optional<Spectrum> whole_;
};

std::vector<Bounds> BoundsFor(const Entry& e) {
    if (e.bpm > 0.0f)
        return {std::begin(kLevelTrack), std::end(kLevelTrack)};
    for (const FileTargets& t : kEffects)
        if (std::strcmp(t.file, e.name) == 0)
            return t.bounds;
    return {};
}

}  // namespace

std::string Describe(const Reading& r) {
    const FigureName n = NameOf(r.figure);
    return std::string(n.name) + " " + Format(r.value, n.decimals, n.unit);
}

std::vector<Reading> CheckTargets(const Entry& e, const Sound& decoded,
                                  std::vector<std::string>& faults) {
    Measures measures(e, decoded);
    std::vector<Reading> readings;
    for (const Bounds& b : BoundsFor(e)) {
        const Reading r{b.figure, measures.Of(b.figure)};
        readings.push_back(r);
        if (r.value >= b.least && r.value <= b.most)
            continue;
        const FigureName n = NameOf(b.figure);
        faults.push_back(
            Describe(r) +
            (r.value < b.least ? ", under the least allowed, " : ", over the most allowed, ") +
            Format(r.value < b.least ? b.least : b.most, n.decimals, n.unit));
    }
    return readings;
}

std::span<const Likeness> Likenesses() {
    return kLikenesses;
}

}  // namespace soundgen
