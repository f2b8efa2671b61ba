// The craft: flying and with its gear out (normal and hit frames), the shield ring around
// it, its explosion and the shrinking into a black hole.
#include <cmath>

#include "canvas.h"
#include "craft_shape.h"
#include "families.h"
#include "shapes.h"
#include "shield_check.h"

namespace {

// The shield frame sits at (-14, -18) from the craft, so its centre is the craft's centre.
constexpr double kShieldCentre = 33.0;
constexpr double kRingInner = 30.5;
constexpr int kShieldFrames = 26;

void DrawShield(Sheet& sheet) {
    for (int f = 0; f < kShieldFrames; ++f) {
        const double phase = 2 * kPi * f / kShieldFrames;
        sheet.Shade(f, [&](double x, double y) {
            double dx = x - kShieldCentre, dy = y - kShieldCentre;
            double r = std::hypot(dx, dy);
            if (r < kRingInner || r >= 33.0) {
                return kClear;
            }
            double theta = std::atan2(dy, dx);
            // Two sparkles chase round the ring while a slow shimmer runs the other way.
            double sparkle = std::pow(std::max(0.0, std::cos(theta - phase)), 24) +
                             std::pow(std::max(0.0, std::cos(theta - phase - kPi)), 24);
            double shimmer = 0.5 + 0.5 * std::cos(3 * theta + 2 * phase);
            double rim = 1 - std::fabs(r - 31.7) / 1.4;  // brightest mid-ring
            Rgb c = Mix(Scale(palette::kShieldRing, 0.55 + 0.25 * shimmer + 0.2 * rim),
                        palette::kShieldSparkle, std::min(1.0, sparkle * 1.4));
            return Opaque(c);
        });
    }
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
    PictureSpec& shipSpec = catalogue.Add("SHIP", 38, 29, 2, 1, Key::kBlack, twoFrames(DrawCraft));
    shipSpec.verify = HitFrameSameShape;
    const PictureSpec ship = shipSpec;
    PictureSpec& landingSpec =
        catalogue.Add("SHIPLANDING", 52, 37, 2, 1, Key::kBlack, twoFrames(DrawLandingCraft));
    landingSpec.verify = HitFrameSameShape;
    const PictureSpec landing = landingSpec;
    PictureSpec& shield = catalogue.Add("SHIPSHIELD", 66, 66, 6, 5, Key::kBlack, DrawShield);
    shield.usedFrames = kShieldFrames;
    shield.verify = EnclosesCraft(ship, 14, 18, kShieldFrames, 6);
    PictureSpec& shieldLanding =
        catalogue.Add("SHIELDLANDING", 66, 66, 6, 5, Key::kBlack, DrawShield);
    shieldLanding.usedFrames = kShieldFrames;
    shieldLanding.verify = EnclosesCraft(landing, 7, 18, kShieldFrames, 6);
    catalogue.Add("BLOWUP", 150, 150, 8, 7, Key::kBlack, DrawBlowup).usedFrames = 52;
    catalogue.Add("SHRINK", 38, 29, 6, 6, Key::kBlack, DrawShrink).usedFrames = 32;
}
