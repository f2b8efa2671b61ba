/*
 * Turns a sound into a power spectrum and reads shares, a centroid and band levels from it. Each
 * half-overlapping frame is windowed and transformed, and its power is added to one running total
 * per frequency bin; the queries afterwards only read those totals. The totals are raw sums that
 * grow with length and loudness, so shares and the centroid divide by the whole, and the likeness
 * of two sounds compares the shapes of their band levels.
 */
#include "spectrum.h"

#include <cmath>
#include <numeric>

#include "dsp.h"

namespace soundgen {

// Dividing by size, not size - 1, makes two windows half a frame apart add up to exactly one.
FrameTransform::FrameTransform(size_t size) : window_(size), twiddles_(size / 2) {
    for (size_t i = 0; i < size; ++i)
        window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * M_PI * i / size));
    for (size_t k = 0; k < size / 2; ++k)
        twiddles_[k] = std::polar(1.0f, static_cast<float>(-2.0 * M_PI * k / size));
}

// The data must have exactly Size() elements, since the strides below index a twiddle table built
// for that length.
void FrameTransform::Fft(std::vector<std::complex<float>>& data) const {
    const size_t n = data.size();
    // Puts the input in bit-reversed order: j counts up with its carry running from the top bit
    // down. For n = 8, i = 1, 2, 3, 4 gives j = 4, 2, 6, 1; swapping only when i < j keeps a pair
    // from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    // The butterflies written out in real arithmetic: std::complex's product also checks for
    // infinities, which costs more than the product.
    float* d = reinterpret_cast<float*>(data.data());
    const float* w = reinterpret_cast<const float*>(twiddles_.data());
    for (size_t half = 1; half < n; half <<= 1) {
        // Shorter butterflies step through the same table in larger strides: with n = 8 and half =
        // 2 the stride is 2, so k = 1 takes entry 2, which is -i.
        const size_t stride = n / (2 * half);
        for (size_t k = 0; k < half; ++k) {
            const float wr = w[2 * k * stride], wi = w[2 * k * stride + 1];
            for (size_t i = k; i < n; i += 2 * half) {
                float* a = d + 2 * i;
                float* b = d + 2 * (i + half);
                const float vr = b[0] * wr - b[1] * wi, vi = b[0] * wi + b[1] * wr;
                // b is written first because it needs a's old value.
                b[0] = a[0] - vr;
                b[1] = a[1] - vi;
                a[0] += vr;
                a[1] += vi;
            }
        }
    }
}

std::vector<double> FrameTransform::Power(const std::vector<float>& channel, long from,
                                          const std::vector<float>* second, long secondFrom) const {
    const size_t size = Size();
    std::vector<std::complex<float>> frame(size);
    auto windowed = [&](const std::vector<float>& v, long start, size_t i) {
        const long at = start + static_cast<long>(i);
        return at >= 0 && at < static_cast<long>(v.size()) ? v[at] * window_[i] : 0.0f;
    };
    for (size_t i = 0; i < size; ++i)
        frame[i] = {windowed(channel, from, i), second ? windowed(*second, secondFrom, i) : 0.0f};
    Fft(frame);
    // For two real channels x + iy: |X_k|^2 + |Y_k|^2 = (|Z_k|^2 + |Z_(size-k)|^2) / 2.
    std::vector<double> power(size / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) {
        const double here = std::norm(frame[k]);
        // The modulo sends k = 0 back to bin 0 instead of one past the end.
        power[k] = second ? 0.5 * (here + std::norm(frame[(size - k) % size])) : here;
    }
    if (second) {  // at 0 and size / 2 both halves are the same bin
        power[0] = std::norm(frame[0]);
        power[size / 2] = std::norm(frame[size / 2]);
    }
    return power;
}

Spectrum::Spectrum(const Sound& s, size_t size)
    : power_(size / 2 + 1, 0.0), binHz_(static_cast<double>(kRate) / size) {
    const FrameTransform transform(size);
    const long hop = static_cast<long>(size / 2);
    const std::vector<float>* second = s.right.empty() ? nullptr : &s.right;
    // Starting half a frame early puts the first samples in two frames like the rest: 10 samples
    // at size 8 give frames from -4, 0, 4 and 8.
    for (long from = -hop; from < static_cast<long>(s.frames()); from += hop) {
        const std::vector<double> p = transform.Power(s.left, from, second, from);
        for (size_t k = 0; k < p.size(); ++k)
            power_[k] += p[k];
    }
}

double Spectrum::Energy(double fromHz, double toHz) const {
    double sum = 0.0;
    for (size_t k = 0; k < power_.size(); ++k) {
        const double hz = k * binHz_;
        // The upper edge is excluded, so a bin on the border of adjoining bands counts once; an
        // infinite toHz takes everything above fromHz.
        if (hz >= fromHz && hz < toHz)
            sum += power_[k];
    }
    return sum;
}

double Spectrum::Share(double fromHz, double toHz) const {
    const double total = std::accumulate(power_.begin(), power_.end(), 0.0);
    return total > 0.0 ? Energy(fromHz, toHz) / total : 0.0;
}

double Spectrum::CentroidHz() const {
    double weighted = 0.0, total = 0.0;
    for (size_t k = 0; k < power_.size(); ++k) {
        weighted += k * binHz_ * power_[k];
        total += power_[k];
    }
    return total > 0.0 ? weighted / total : 0.0;
}

std::vector<double> Spectrum::ThirdOctaveDb() const {
    std::vector<double> levels;
    // Band centres 50 Hz .. 16 kHz: 1000 Hz times 2^(n/3), n from -13 to 12.
    for (int n = -13; n <= 12; ++n) {
        // Each band reaches a sixth of an octave either side of its centre, so the 1000 Hz band
        // runs from about 891 to 1122 Hz.
        const double centre = 1000.0 * std::exp2(n / 3.0), half = std::exp2(1.0 / 6.0);
        // The tiny addend holds an empty band at -200 dB, where the logarithm of zero would spoil
        // the correlation.
        levels.push_back(10.0 * std::log10(Energy(centre / half, centre * half) + 1e-20));
    }
    return levels;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = std::min(a.size(), b.size());
    if (n == 0)
        return 0.0;
    const double ma = std::accumulate(a.begin(), a.begin() + n, 0.0) / n;
    const double mb = std::accumulate(b.begin(), b.begin() + n, 0.0) / n;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    // A series that never varies has no shape to compare and gives 0, avoiding a division by zero.
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

double SpectralLikeness(const Sound& a, const Sound& b) {
    constexpr size_t kSize = 16384;  // 2.7 Hz bins: even the 50 Hz band holds several
    // A plain gain shifts all the bands by about the same number of dB, which the correlation's
    // mean subtraction removes, so loudness hardly matters.
    return Correlation(Spectrum(a, kSize).ThirdOctaveDb(), Spectrum(b, kSize).ThirdOctaveDb());
}

}  // namespace soundgen
