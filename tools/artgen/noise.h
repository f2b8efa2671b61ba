#pragma once
// Seeded 3-D simplex noise and fractal sums of it, for rock, gas and planet textures.
// The third coordinate also serves to loop an animation: walk it round a circle.
#include <array>
#include <cstdint>

class Noise {
public:
    explicit Noise(uint32_t seed);
    // About -1..1.
    double Simplex(double x, double y, double z) const;
    // Fractal sum of octaves, each at twice the frequency and `gain` of the amplitude;
    // normalised to about -1..1.
    double Fbm(double x, double y, double z, int octaves, double gain = 0.5) const;
    // 1 - |noise| summed: sharp ridges, for veins and lightning, about 0..1.
    double Ridged(double x, double y, double z, int octaves) const;

private:
    std::array<uint8_t, 512> perm_;
};

// A small deterministic generator for the pictures' own scatter (positions of stars,
// sparks, fragments); the game's random numbers are elsewhere.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next();
    double Unit();  // 0..1
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};
