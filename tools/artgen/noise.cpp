/*
 * Turns a seed into a shuffled table and reads smooth, repeatable noise out of it. The constructor
 * drives its shuffle with Scatter, so equal seeds give equal pictures. Simplex hashes the corners
 * of the cell round a point through that table, and Fbm and Ridged add up several Simplex calls at
 * rising frequency.
 */
#include "noise.h"

#include <cmath>

namespace {

constexpr int kGrad[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                              {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                              {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

// A corner's pull fades to nothing at squared distance 0.6. The early return matters, since
// squaring a negative t would bring far corners back.
double Corner(int g, double x, double y, double z) {
    double t = 0.6 - x * x - y * y - z * z;
    if (t < 0) {
        return 0;
    }
    t *= t;
    return t * t * (kGrad[g][0] * x + kGrad[g][1] * y + kGrad[g][2] * z);
}

}  // namespace

// A zero state would yield zeros for ever; a nonzero one never turns into zero.
uint32_t Scatter::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Scatter::Unit() {
    return (Next() >> 8) / 16777216.0;
}

Noise::Noise(uint32_t seed) {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) {
        p[i] = static_cast<uint8_t>(i);
    }
    Scatter s(seed);
    for (int i = 255; i > 0; --i) {
        int j = static_cast<int>(s.Next() % (i + 1));
        std::swap(p[i], p[j]);
    }
    // The table is stored twice so that nested lookups need no wrapping: the largest index is 255
    // + 1 + 255 = 511.
    for (int i = 0; i < 512; ++i) {
        perm_[i] = p[i & 255];
    }
}

double Noise::Simplex(double xin, double yin, double zin) const {
    constexpr double kF3 = 1.0 / 3.0;
    constexpr double kG3 = 1.0 / 6.0;
    double s = (xin + yin + zin) * kF3;
    int i = static_cast<int>(std::floor(xin + s));
    int j = static_cast<int>(std::floor(yin + s));
    int k = static_cast<int>(std::floor(zin + s));
    double t = (i + j + k) * kG3;
    double x0 = xin - (i - t), y0 = yin - (j - t), z0 = zin - (k - t);
    int i1, j1, k1, i2, j2, k2;
    // Ranking the offsets picks one of six tetrahedra. Offsets 0.5, 0.3, 0.1 step along x first,
    // then y, then z.
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }
    double x1 = x0 - i1 + kG3, y1 = y0 - j1 + kG3, z1 = z0 - k1 + kG3;
    double x2 = x0 - i2 + 2 * kG3, y2 = y0 - j2 + 2 * kG3, z2 = z0 - k2 + 2 * kG3;
    double x3 = x0 - 1 + 3 * kG3, y3 = y0 - 1 + 3 * kG3, z3 = z0 - 1 + 3 * kG3;
    int ii = i & 255, jj = j & 255, kk = k & 255;
    int g0 = perm_[ii + perm_[jj + perm_[kk]]] % 12;
    int g1 = perm_[ii + i1 + perm_[jj + j1 + perm_[kk + k1]]] % 12;
    int g2 = perm_[ii + i2 + perm_[jj + j2 + perm_[kk + k2]]] % 12;
    int g3 = perm_[ii + 1 + perm_[jj + 1 + perm_[kk + 1]]] % 12;
    return 32.0 * (Corner(g0, x0, y0, z0) + Corner(g1, x1, y1, z1) + Corner(g2, x2, y2, z2) +
                   Corner(g3, x3, y3, z3));
}

// Dividing by the summed amplitudes keeps the range independent of the octave count: three octaves
// at gain 0.5 divide by 1.75. At least one octave is needed, or this is 0 / 0.
double Noise::Fbm(double x, double y, double z, int octaves, double gain) const {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Simplex(x, y, z);
        norm += amp;
        amp *= gain;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / norm;
}

double Noise::Ridged(double x, double y, double z, int octaves) const {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Zero crossings of the noise become the crests: noise 0 gives 1, while 0.5 gives only
        // 0.25 after squaring.
        double r = 1 - std::fabs(Simplex(x, y, z));
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5;
        x *= 2.1;
        y *= 2.1;
        z *= 2.1;
    }
    return sum / norm;
}
