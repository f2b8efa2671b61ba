#include "checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dsp.h"
#include "spectrum.h"

namespace soundgen {

namespace {

constexpr float kOnsetBelowPeakDb = -30.0f;
constexpr float kEffectOnsetMs = 2.0f;  // an effect is heard from its first samples
constexpr float kJingleOnsetMs = 15.0f;
constexpr float kSilence = 0.001f;  // -60 dBFS: what a one-shot's last 5 ms must stay under
// A loop's jump, and its change of slope, from the last sample to the first against the largest
// within 10 ms on either side.
constexpr float kSeamTolerance = 1.5f;
constexpr float kGapDb = -50.0f;  // a loop's ends must not fall silent
// A ringing tail fades: its top octaves fall by no more than this within 40 ms while they are
// still over the floor. A cymbal cut off while it rings falls 30 dB and more.
constexpr float kTailFallLimitDb = 20.0f;
constexpr float kTailFloorDb = -75.0f;
constexpr float kTopBandHz = 8000.0f;

std::string Format(const char* fmt, double a, double b = 0.0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// Finds the first frame where either channel reaches the threshold. In a silent sound the
// threshold is 0, so frame 0 already counts; 1e9 lies far past both onset limits and stands for no
// such frame.
float OnsetMs(const Sound& s, float peak) {
    const float threshold = peak * DbToGain(kOnsetBelowPeakDb);
    for (size_t i = 0; i < s.frames(); ++i) {
        bool loud = std::fabs(s.left[i]) >= threshold ||
                    (!s.right.empty() && std::fabs(s.right[i]) >= threshold);
        if (loud)
            return 1000.0f * i / kRate;
    }
    return 1e9f;
}

float TailPeak(const std::vector<float>& v, size_t frames) {
    float p = 0.0f;
    // Capping the count at the vector's size keeps the unsigned subtraction from wrapping when the
    // sound is shorter than the tail.
    for (size_t i = v.size() - std::min(frames, v.size()); i < v.size(); ++i)
        p = std::max(p, std::fabs(v[i]));
    return p;
}

float Rms(const std::vector<float>& v, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(v[i]) * v[i];
    return static_cast<float>(std::sqrt(sum / std::max<size_t>(count, 1)));
}

// The loudness of the loudest tenth of a second: how loud an effect sounds at its height.
float LoudestRms(const Sound& s) {
    const size_t w = std::min(s.frames(), static_cast<size_t>(Seconds(0.1)));
    double sum = 0.0, best = 0.0;
    auto power = [&](size_t i) {
        double p = static_cast<double>(s.left[i]) * s.left[i];
        if (!s.right.empty())
            p = 0.5 * (p + static_cast<double>(s.right[i]) * s.right[i]);
        return p;
    };
    // A sliding window: each frame's power enters and the one w frames back leaves, so one pass is
    // enough. The first, partly filled windows are divided by w too, but cannot beat the first
    // full one because powers are never negative.
    for (size_t i = 0; i < s.frames(); ++i) {
        sum += power(i);
        if (i >= w)
            sum -= power(i - w);
        best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(best / std::max<size_t>(w, 1)));
}

// How far the step from the last sample to the first exceeds the steepest step within 10 ms
// on either side: a click or a gap at the seam stands out against what the music itself does.
float SeamStep(const std::vector<float>& v) {
    // Needs at least w samples, as the loop reads back to v[n - w]; Inspect's 20 ms minimum covers
    // that.
    const size_t n = v.size(), w = Seconds(0.01);
    float steepest = 0.0f;
    for (size_t i = 1; i < w; ++i) {
        steepest = std::max(steepest, std::fabs(v[i] - v[i - 1]));
        steepest = std::max(steepest, std::fabs(v[n - i] - v[n - i - 1]));
    }
    // The floor avoids dividing by zero where both ends are flat. A jump of 0.04 beside a steepest
    // step of 0.02 gives 2.0, over the tolerance of 1.5.
    return std::fabs(v[0] - v[n - 1]) / std::max(steepest, 1e-4f);
}

// How far the slope changes from the last sample to the first against the largest change of
// slope within 10 ms on either side: a join that the codec bends shows as a kink.
float SeamKink(const std::vector<float>& v) {
    const long n = static_cast<long>(v.size()), w = Seconds(0.01);
    auto at = [&](long i) { return v[static_cast<size_t>((i % n + n) % n)]; };
    auto bend = [&](long i) { return std::fabs(at(i + 1) - 2.0f * at(i) + at(i - 1)); };
    float largest = 0.0f;
    for (long i = 2; i < w; ++i)
        largest = std::max({largest, bend(i), bend(-i - 1)});
    return std::max(bend(0), bend(-1)) / std::max(largest, 1e-5f);
}

// The level of the top band (over 8 kHz) in 10 ms steps, in dBFS of a full-scale sine.
std::vector<float> TopBandDb(const Sound& s) {
    constexpr size_t kFrame = 1024;
    const size_t hop = Seconds(0.01);
    const double binHz = static_cast<double>(kRate) / kFrame;
    // A full-scale sine's power over the bins of one Hann frame: 3/32 of its size squared.
    const double fullScale = 3.0 * kFrame * kFrame / 32.0;
    const FrameTransform transform(kFrame);
    const std::vector<float>* second = s.right.empty() ? nullptr : &s.right;
    std::vector<float> levels;
    for (size_t from = 0; from + kFrame <= s.frames(); from += hop) {
        const long at = static_cast<long>(from);
        const std::vector<double> p = transform.Power(s.left, at, second, at);
        double energy = 0.0;
        for (size_t k = static_cast<size_t>(kTopBandHz / binHz); k < p.size(); ++k)
            energy += p[k];
        const double perChannel = energy / fullScale / s.channels();
        levels.push_back(static_cast<float>(10.0 * std::log10(perChannel + 1e-20)));
    }
    return levels;
}

// The steepest fall of the top band within 40 ms, from a level over the floor.
float SteepestTailFallDb(const Sound& s) {
    const std::vector<float> levels = TopBandDb(s);
    constexpr size_t kSteps = 4;  // 40 ms
    float steepest = 0.0f;
    for (size_t i = 0; i + kSteps < levels.size(); ++i)
        if (levels[i] > kTailFloorDb)
            steepest = std::max(steepest, levels[i] - levels[i + kSteps]);
    return steepest;
}

void CheckOneShot(const Entry& e, const Sound& s, Verdict& v) {
    const float limit = e.kind == Kind::Effect ? kEffectOnsetMs : kJingleOnsetMs;
    if (v.measured.onsetMs > limit)
        v.faults.push_back(Format("starts late: %.1f ms before it is heard (limit %.0f ms)",
                                  v.measured.onsetMs, limit));
    const size_t tail = Seconds(0.005);
    float end = std::max(TailPeak(s.left, tail), s.right.empty() ? 0.0f : TailPeak(s.right, tail));
    if (end > kSilence)
        v.faults.push_back(
            Format("does not end in silence: last 5 ms peak %.1f dBFS", GainToDb(end)));
    if (e.kind != Kind::OnceMusic)
        return;
    v.measured.tailFallDb = SteepestTailFallDb(s);
    if (v.measured.tailFallDb > kTailFallLimitDb)
        v.faults.push_back(Format("a tail is cut: the top band falls %.1f dB within 40 ms",
                                  v.measured.tailFallDb));
}

void CheckLoop(const Sound& s, Verdict& v) {
    const size_t w = Seconds(0.1);
    for (const std::vector<float>* ch : {&s.left, &s.right}) {
        if (ch->empty())
            continue;
        v.measured.seamStep = std::max(v.measured.seamStep, SeamStep(*ch));
        v.measured.seamKink = std::max(v.measured.seamKink, SeamKink(*ch));
        float head = GainToDb(Rms(*ch, 0, w)), tail = GainToDb(Rms(*ch, ch->size() - w, w));
        if (head < kGapDb || tail < kGapDb)
            v.faults.push_back(
                Format("gap at the loop point: start %.1f dBFS, end %.1f dBFS", head, tail));
    }
    if (v.measured.seamStep > kSeamTolerance)
        v.faults.push_back(
            Format("click at the loop point: the seam jumps %.2f times the steepest step near it",
                   v.measured.seamStep));
    if (v.measured.seamKink > kSeamTolerance)
        v.faults.push_back(
            Format("kink at the loop point: the slope turns %.2f times the most it turns near it",
                   v.measured.seamKink));
}

}  // namespace

Verdict Inspect(const Entry& e, const Sound& s, int sampleRate) {
    Verdict v;
    if (sampleRate != kRate)
        v.faults.push_back(Format("sample rate %.0f Hz, not 44100", sampleRate));
    if (s.frames() < static_cast<size_t>(Seconds(0.02))) {
        v.faults.push_back("empty or nearly empty");
        return v;
    }
    if (e.IsMusic() && s.channels() != 2)
        v.faults.push_back("music must be stereo");
    const float peak = s.Peak();
    v.measured.seconds = static_cast<double>(s.frames()) / kRate;
    v.measured.peakDb = GainToDb(peak);
    v.measured.rmsDb = GainToDb(s.Rms());
    v.measured.onsetMs = OnsetMs(s, peak);
    v.measured.loudestDb = GainToDb(LoudestRms(s));

    if (v.measured.seconds < e.minSeconds || v.measured.seconds > e.maxSeconds)
        v.faults.push_back(Format("length %.2f s outside its range", v.measured.seconds));
    if (v.measured.peakDb > kMaxPeakDb)
        v.faults.push_back(Format("peak %.2f dBFS above %.0f dBFS", v.measured.peakDb, kMaxPeakDb));
    const float level = e.IsMusic() ? v.measured.rmsDb : v.measured.peakDb;
    if (std::fabs(level - e.levelDb) > kLevelToleranceDb)
        v.faults.push_back(Format(e.IsMusic() ? "average level %.2f dBFS, not %.1f dBFS"
                                              : "peak %.2f dBFS, not %.1f dBFS",
                                  level, e.levelDb));
    if (e.Loops())
        CheckLoop(s, v);
    else
        CheckOneShot(e, s, v);
    v.measured.readings = CheckTargets(e, s, v.faults);
    return v;
}

Sound LoudestExcerpt(const Sound& music, double seconds) {
    size_t loudest = 0;
    float peak = -1.0f;
    for (size_t i = 0; i < music.frames(); ++i) {
        float a = std::max(std::fabs(music.left[i]),
                           music.right.empty() ? 0.0f : std::fabs(music.right[i]));
        // The strict comparison keeps the earliest of equal peaks, and starting from -1 lets even
        // a silent piece choose frame 0.
        if (a > peak) {
            peak = a;
            loudest = i;
        }
    }
    const size_t half = Seconds(seconds / 2);
    // A peak near the start still gets the full length, one near the end a shorter cut. With 4
    // seconds asked for, a peak at 1 s gives 0 to 4 s, but one 1 s before the end gives only 3 s.
    const size_t from = loudest > half ? loudest - half : 0;
    const size_t to = std::min(music.frames(), from + 2 * half);
    Sound out;
    out.left.assign(music.left.begin() + from, music.left.begin() + to);
    if (!music.right.empty())
        out.right.assign(music.right.begin() + from, music.right.begin() + to);
    return out;
}

namespace {

// Each trial draws new effect starts and a new loop phase, then runs once against every excerpt.
constexpr int kTrials = 40;
constexpr int kTickFrames = 309;  // 7 ms, one game tick
constexpr int kSpreadTicks = 45;  // about a third of a second

// A frame of a sound as the mixer hears it: a mono buffer plays on both sides.
float Side(const Sound& s, size_t i, bool right) {
    return right && !s.right.empty() ? s.right[i] : s.left[i];
}

// Effects that share a group number start on the same frame. Group 0 starts at frame 0, and each
// later group at a randomly drawn tick, so a draw of 10 means frame 3090. The sum is not clipped
// here and may pass full scale.
Sound MixEffects(const BusyMoment& m, Noise& rng) {
    std::vector<size_t> groupStart;
    size_t frames = 0;
    std::vector<size_t> starts;
    for (size_t k = 0; k < m.effects.size(); ++k) {
        size_t g = static_cast<size_t>(m.groups[k]);
        // Fills in skipped numbers as well: with groups 0, 0, 2 the third effect makes starts for
        // both 1 and 2.
        while (groupStart.size() <= g)
            groupStart.push_back(groupStart.empty()
                                     ? 0
                                     : static_cast<size_t>(rng.Below(kSpreadTicks)) * kTickFrames);
        starts.push_back(groupStart[g]);
        frames = std::max(frames, starts.back() + m.effects[k]->frames());
    }
    if (m.loopingEffect)
        frames = std::max(frames, m.loopingEffect->frames());
    Sound mix = Sound::Stereo(frames);
    for (size_t k = 0; k < m.effects.size(); ++k)
        for (size_t i = 0; i < m.effects[k]->frames(); ++i) {
            mix.left[starts[k] + i] += Side(*m.effects[k], i, false);
            mix.right[starts[k] + i] += Side(*m.effects[k], i, true);
        }
    if (m.loopingEffect) {
        const Sound& loop = *m.loopingEffect;
        // The loop enters at a random point and wraps round, sounding through the whole mix as if
        // it had been running already.
        size_t phase = static_cast<size_t>(rng.Below(static_cast<int>(loop.frames())));
        for (size_t i = 0; i < frames; ++i) {
            mix.left[i] += Side(loop, (i + phase) % loop.frames(), false);
            mix.right[i] += Side(loop, (i + phase) % loop.frames(), true);
        }
    }
    return mix;
}

// The limiter's gain reductions in hundredths of a decibel, counted.
class ReductionCounts {
public:
    // Truncates to a bin, so 1.239 dB counts in bin 123; anything beyond the range goes into the
    // last bin. Memory stays the same however many frames are counted.
    void Add(float db) { ++counts_[std::min(static_cast<size_t>(db * 100.0f), kBins - 1)]; }
    // The reduction that the given share of all frames stays at or under.
    float Quantile(double share) const {
        uint64_t total = 0, below = 0;
        for (uint64_t c : counts_)
            total += c;
        // Adds up bins from the smallest reduction until the share is covered. With 998 of 1000
        // frames at 0 dB and two at 1.5 dB, a share of 0.999 needs 999 frames and so returns 1.5.
        for (size_t bin = 0; bin < kBins; ++bin)
            if ((below += counts_[bin]) >= share * total)
                return bin / 100.0f;
        return kBins / 100.0f;
    }

private:
    static constexpr size_t kBins = 6000;  // up to 60 dB
    std::vector<uint64_t> counts_ = std::vector<uint64_t>(kBins, 0);
};

// sumPeak is taken before the limiter and may exceed 1; peak is taken from its output.
struct Run {
    float sumPeak = 0.0f, peak = 0.0f;
    uint64_t frames = 0, limited = 0;
};

// Effects plus music, the effects starting `offset` frames into the music, through the
// limiter as the mixer sums them: in 16-bit sample values.
Run Play(const Sound& fx, const Sound& music, size_t offset, ReductionCounts& reductions) {
    // A new limiter for each run, so no gain reduction carries over from the one before.
    platform::SoundLimiter limiter;
    Run run;
    for (size_t i = 0; i < fx.frames(); ++i) {
        size_t j = (i + offset) % music.frames();
        const float left = fx.left[i] + Side(music, j, false);
        const float right = fx.right[i] + Side(music, j, true);
        // 32-bit sums keep what a 16-bit sample could not hold: 1.5 becomes 49152 and reaches the
        // limiter whole.
        const int32_t sums[2] = {static_cast<int32_t>(std::lrint(left * 32768.0f)),
                                 static_cast<int32_t>(std::lrint(right * 32768.0f))};
        int16_t out[2];
        // One frame per call, so that the gain read next belongs to this very frame.
        limiter.Process(sums, out, 1);
        reductions.Add(-GainToDb(limiter.Gain()));
        run.sumPeak = std::max({run.sumPeak, std::fabs(left), std::fabs(right)});
        run.peak = std::max({run.peak, std::abs(out[0]) / 32768.0f, std::abs(out[1]) / 32768.0f});
        // Adds at most 1 per frame, even when both sides were changed.
        run.limited += out[0] != sums[0] || out[1] != sums[1];
    }
    run.frames = fx.frames();
    return run;
}

}  // namespace

// The same seed and inputs repeat the same draws. There must be at least one excerpt and none may
// be empty, since the median, the worst peak and the wrap round the music all depend on it.
BusyMix MeasureBusyMix(const BusyMoment& m, const std::vector<Sound>& musicExcerpts,
                       uint32_t seed) {
    Noise rng(seed);
    ReductionCounts reductions;
    std::vector<float> sumPeaks;
    BusyMix result{};
    uint64_t frames = 0, limited = 0;
    for (int t = 0; t < kTrials; ++t) {
        Sound fx = MixEffects(m, rng);
        for (const Sound& music : musicExcerpts) {
            size_t offset = static_cast<size_t>(rng.Below(static_cast<int>(music.frames())));
            Run run = Play(fx, music, offset, reductions);
            sumPeaks.push_back(run.sumPeak);
            result.worstPeak = std::max(result.worstPeak, run.peak);
            frames += run.frames;
            limited += run.limited;
        }
    }
    std::sort(sumPeaks.begin(), sumPeaks.end());
    // With an even number of runs this is the upper of the two middle values: element 60 of 120
    // for three excerpts.
    result.medianSumPeak = sumPeaks[sumPeaks.size() / 2];
    result.worstSumPeak = sumPeaks.back();
    // Weighted by frames, not runs, so longer mixes count for more.
    result.limitedShare = static_cast<float>(limited) / std::max<uint64_t>(frames, 1);
    result.reductionDb999 = reductions.Quantile(0.999);
    return result;
}

}  // namespace soundgen
