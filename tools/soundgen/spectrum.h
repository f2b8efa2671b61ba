// Spectra of a sound, as the checks read them: a sound's average power spectrum, the share of
// its energy in a band, its centroid, and its levels in third-octave bands.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

#include "sound.h"

namespace soundgen {

// The power spectrum of Hann-windowed frames of one size (a power of two), its tables made
// once: bin k at k * kRate / size Hz, bins 0 to size / 2.
class FrameTransform {
public:
    explicit FrameTransform(size_t size);
    size_t Size() const { return window_.size(); }
    // The frame of `size` samples from `from` (zeros outside the channel). With a second
    // frame (of another channel, or of the same from elsewhere), the two frames' powers summed:
    // both go through one complex transform.
    std::vector<double> Power(const std::vector<float>& channel, long from,
                              const std::vector<float>* second = nullptr,
                              long secondFrom = 0) const;
    // In place, radix 2, of the transform's size.
    void Fft(std::vector<std::complex<float>>& data) const;

private:
    std::vector<float> window_;
    std::vector<std::complex<float>> twiddles_;  // e^(-2 pi i k / size), k below size / 2
};

// The power spectrum summed over the whole sound, both channels, in Hann frames of `size`
// that overlap by half, the first centred on the first sample: every sample weighs the same.
class Spectrum {
public:
    Spectrum(const Sound& s, size_t size);
    double BinHz() const { return binHz_; }
    // The share of all the energy between the two frequencies (0 to 1).
    double Share(double fromHz, double toHz) const;
    // The mean frequency, each bin weighted by its power.
    double CentroidHz() const;
    // The level (dB) of each third-octave band from 50 Hz to 16 kHz.
    std::vector<double> ThirdOctaveDb() const;

private:
    double Energy(double fromHz, double toHz) const;
    std::vector<double> power_;
    double binHz_;
};

// Pearson's correlation of two series of the same length.
double Correlation(const std::vector<double>& a, const std::vector<double>& b);

// How alike two sounds' spectra are: the correlation of their third-octave levels (1 the
// same shape, 0 unrelated).
double SpectralLikeness(const Sound& a, const Sound& b);

}  // namespace soundgen
