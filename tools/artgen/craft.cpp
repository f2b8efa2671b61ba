// The craft: flying and with its gear out (normal and hit frames), the shield ring around
// it, its explosion and the shrinking into a black hole.
#include <cmath>

#include "canvas.h"
#include "craft_shape.h"
#include "dither.h"
#include "families.h"
#include "shapes.h"
#include "shield_check.h"

namespace {

// The shield frame sits at (-14, -18) from the craft, so its centre is the craft's centre.
// The ring's pixels are what obstacles meet: they stay those of a ring from radius 30.5 to
// 33, and only their colours change from frame to frame.
constexpr double kShieldCentre = 33.0;
constexpr double kRingInner = 30.5;
constexpr double kRingOuter = 33.0;
constexpr int kShieldFrames = 26;
constexpr int kSparkles = 3;

// A few sparkles run round the ring, each a short streak in the sparkle colour fading into
// the rim; the rim is lit across its whole width, its inner edge dithered into a deeper
// blue that breathes with a shimmer.
void DrawShield(Sheet& sheet) {
    using namespace palette;
    for (int f = 0; f < kShieldFrames; ++f) {
        const double phase = 2 * kPi * f / kShieldFrames;
        const int left = sheet.CellLeft(f), top = sheet.CellTop(f);
        sheet.Shade(f, [&](double x, double y) {
            const double dx = x - kShieldCentre, dy = y - kShieldCentre;
            const double r = std::hypot(dx, dy);
            if (r < kRingInner || r >= kRingOuter) {
                return kClear;
            }
            const double theta = std::atan2(dy, dx);
            // The nearest sparkle, as a distance along the ring.
            double along = 1e9;
            for (int k = 0; k < kSparkles; ++k) {
                // Each on its own speed, all round a whole number of turns a cycle.
                const double at = phase * (k + 1) + 2 * kPi * k / kSparkles;
                const double turn = std::remainder(theta - at, 2 * kPi);
                along = std::min(along, std::fabs(turn) * 31.75);
            }
            const double shimmer = 0.5 + 0.5 * std::cos(3 * theta + 2 * phase);
            // Lit from the top left, as everything is.
            const double lit = 0.5 + 0.5 * std::cos(theta + 0.75 * kPi);
            const Rgb rim = Mix(Scale(kShieldRing, 0.62), kShieldRing, 0.6 * lit + 0.4 * shimmer);
            if (along < 2.5) {
                return Opaque(kShieldSparkle);
            }
            if (along < 5) {
                return Opaque(Mix(kShieldSparkle, rim, (along - 2.5) / 2.5));
            }
            if (r >= kRingInner + 1) {
                return Opaque(rim);
            }
            const bool bright = DitherCovers(0.3 + 0.4 * shimmer, left + static_cast<int>(x),
                                             top + static_cast<int>(y));
            return Opaque(bright ? Scale(rim, 0.85) : Scale(kShieldRing, 0.4));
        });
    }
}

// What a shield frame shows besides the ring the contact test reads: sparkles in the
// sparkle colour (at least two sparkles' worth where two of them pass each other).
constexpr int kSparklePixels = 16;

std::string ShieldSparkles(const Pixels565& p) {
    const uint16_t sparkle = (0xC8 >> 3) << 11 | (0xF7 >> 2) << 5 | (0xFF >> 3);  // #C8F7FF
    for (int f = 0; f < kShieldFrames; ++f) {
        const int left = (f % 6) * 66, top = (f / 6) * 66;
        int shown = 0;
        for (int y = 0; y < 66; ++y) {
            for (int x = 0; x < 66; ++x) {
                shown += p.At(left + x, top + y) == sparkle;
            }
        }
        if (shown < kSparklePixels) {
            return "frame " + std::to_string(f + 1) + " has " + std::to_string(shown) +
                   " sparkle pixels, not at least " + std::to_string(kSparklePixels);
        }
    }
    return {};
}

struct Fragment {
    double angle, speed, spin, size;
    bool cockpit;
};

std::vector<Fragment> CraftFragments() {
    Scatter s(77);
    std::vector<Fragment> parts;
    for (int i = 0; i < 11; ++i) {
        parts.push_back(
            {s.Range(0, 2 * kPi), s.Range(0.55, 1.0), s.Range(-9, 9), s.Range(3.5, 6.5), i == 0});
    }
    return parts;
}

void DrawFragment(cairo_t* cr, const Fragment& f, double cx, double cy, double t, double dim) {
    const double travel = 62 * f.speed * (1 - std::pow(1 - t, 1.8));
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(f.angle) * travel, cy + std::sin(f.angle) * travel);
    cairo_rotate(cr, f.spin * t);
    cairo_move_to(cr, -f.size, -f.size * 0.5);
    cairo_line_to(cr, f.size * 0.8, -f.size * 0.7);
    cairo_line_to(cr, f.size, f.size * 0.4);
    cairo_line_to(cr, -f.size * 0.3, f.size * 0.7);
    cairo_close_path(cr);
    Rgb base = f.cockpit ? palette::kCockpit : palette::kHullMid;
    SetLitGradient(cr, -f.size, -f.size, f.size, f.size, Scale(palette::kHullLight, dim),
                   Scale(base, dim), Scale(palette::kHullDark, dim));
    FillWithOutline(cr, Scale(palette::kHullDark, 0.4 * dim));
    cairo_restore(cr);
}

// 52 frames at 30 ms: the craft flashes and bursts, a fireball swells and burns out while
// its pieces fly apart; the last frame, wreckage and embers, stays on screen.
void DrawBlowup(Sheet& sheet) {
    Noise noise(5);
    const std::vector<Fragment> parts = CraftFragments();
    for (int f = 0; f < 52; ++f) {
        const double t = f / 51.0;
        const double fireT = std::min(1.0, f / 44.0);
        if (f < 4) {
            // The craft itself, white-hot, in the first frames of the burst.
            sheet.InFrame(f, [&](cairo_t* cr) {
                cairo_translate(cr, 56, 60);
                DrawCraft(cr, HitCraft());
            });
        }
        if (fireT < 1) {
            sheet.Shade(f, [&](double x, double y) {
                return BlastPixel(noise, x - 75, y - 75, 58, fireT, false);
            });
        }
        sheet.InFrame(f, [&](cairo_t* cr) {
            double dim = 1 - 0.45 * Smoothstep(0.3, 1.0, t);
            for (const Fragment& p : parts) {
                DrawFragment(cr, p, 75, 75, t, dim);
            }
        });
        // Embers left glowing where the craft was, from the fire's last frames on.
        if (f >= 38) {
            Scatter s(900);
            sheet.InFrame(f, [&](cairo_t* cr) {
                for (int e = 0; e < 16; ++e) {
                    double a = s.Range(0, 2 * kPi), d = s.Range(4, 30) + (f - 38) * 0.5;
                    SetColour(cr, e % 3 ? palette::kFireRed : palette::kFireOrange);
                    cairo_rectangle(cr, std::round(75 + std::cos(a) * d),
                                    std::round(75 + std::sin(a) * d), 2, 2);
                    cairo_fill(cr);
                }
            });
        }
    }
}

// 32 frames at 40 ms: the craft spins, shrinks and darkens to a speck at its centre.
void DrawShrink(Sheet& sheet) {
    const CraftColours normal = NormalCraft();
    for (int f = 0; f < 32; ++f) {
        const double t = f / 31.0;
        const double k = 1 - Smoothstep(0.0, 1.0, t) * 0.95;
        CraftColours c = normal;
        const Rgb swirl = palette::kSwirlBright;
        c.light = Mix(c.light, swirl, t);
        c.mid = Mix(c.mid, swirl, t);
        c.dark = Mix(c.dark, palette::kSwirlDeep, t);
        c.cockpit = Mix(c.cockpit, swirl, t);
        sheet.InFrame(f, [&](cairo_t* cr) {
            if (f == 31) {
                SetColour(cr, swirl);
                cairo_rectangle(cr, 18, 14, 2, 1);
                cairo_fill(cr);
                return;
            }
            cairo_translate(cr, 19, 14.5);
            cairo_rotate(cr, t * t * 5 * kPi);
            cairo_scale(cr, k, k);
            cairo_translate(cr, -19, -14.5);
            DrawCraft(cr, c);
        });
    }
}

}  // namespace

void AddCraftPictures(Catalogue& catalogue) {
    auto twoFrames = [](void (*draw)(cairo_t*, const CraftColours&)) {
        return [draw](Sheet& sheet) {
            sheet.InFrame(0, [&](cairo_t* cr) { draw(cr, NormalCraft()); });
            sheet.InFrame(1, [&](cairo_t* cr) { draw(cr, HitCraft()); });
        };
    };
    // The hit frame flashes the same shape: what can be hit does not change.
    PictureSpec& shipSpec = catalogue.Add("SHIP", twoFrames(DrawCraft));
    shipSpec.verify = HitFrameSameShape;
    const PictureSpec ship = shipSpec;
    PictureSpec& landingSpec = catalogue.Add("SHIPLANDING", twoFrames(DrawLandingCraft));
    landingSpec.verify = HitFrameSameShape;
    const PictureSpec landing = landingSpec;
    PictureSpec& shield = catalogue.Add("SHIPSHIELD", DrawShield);
    shield.usedFrames = kShieldFrames;
    shield.verify = Both(EnclosesCraft(ship, 14, 18, kShieldFrames, 6), ShieldSparkles);
    PictureSpec& shieldLanding = catalogue.Add("SHIELDLANDING", DrawShield);
    shieldLanding.usedFrames = kShieldFrames;
    shieldLanding.verify = Both(EnclosesCraft(landing, 7, 18, kShieldFrames, 6), ShieldSparkles);
    catalogue.Add("BLOWUP", DrawBlowup).usedFrames = 52;
    catalogue.Add("SHRINK", DrawShrink).usedFrames = 32;
}
