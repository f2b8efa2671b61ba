// The armed hazards: the deadmine, the photon turret in its 41 directions, the photon in
// flight and fading, and the black hole.
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "looks.h"
#include "shapes.h"

namespace {

void DrawDeadmine(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        using namespace palette;
        const double cx = 20.5, cy = 23;
        const Rgb outline = Scale(kMetalDark, 0.55);
        // Eight contact spikes round the casing.
        for (int i = 0; i < 8; ++i) {
            double a = i * kPi / 4 + kPi / 8;
            double ux = std::cos(a), uy = std::sin(a);
            cairo_move_to(cr, cx + ux * 11 - uy * 3.2, cy + uy * 11 + ux * 3.2);
            cairo_line_to(cr, cx + ux * 19.5, cy + uy * 19.5);
            cairo_line_to(cr, cx + ux * 11 + uy * 3.2, cy + uy * 11 - ux * 3.2);
            cairo_close_path(cr);
            SetLitGradient(cr, cx - 18, cy - 18, cx + 18, cy + 18, kMetalLight, kMineCasing,
                           kMetalDark);
            FillWithOutline(cr, outline);
        }
        cairo_arc(cr, cx, cy, 13.5, 0, 2 * kPi);
        cairo_pattern_t* body = cairo_pattern_create_radial(cx - 5, cy - 6, 1, cx, cy, 14);
        cairo_pattern_add_color_stop_rgb(body, 0, kMetalLight.r, kMetalLight.g, kMetalLight.b);
        cairo_pattern_add_color_stop_rgb(body, 0.5, kMineCasing.r, kMineCasing.g, kMineCasing.b);
        cairo_pattern_add_color_stop_rgb(body, 1, kMetalDark.r, kMetalDark.g, kMetalDark.b);
        cairo_set_source(cr, body);
        cairo_pattern_destroy(body);
        FillWithOutline(cr, outline);
        // Seam and the armed lamp in the middle, glowing red.
        SetColour(cr, kMetalDark);
        cairo_set_line_width(cr, 1);
        cairo_arc(cr, cx, cy, 9, 0.2 * kPi, 0.8 * kPi);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 5.5, 0, 2 * kPi);
        SetColour(cr, Scale(kMineLamp, 0.45));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 4, 0, 2 * kPi);
        cairo_pattern_t* lamp = cairo_pattern_create_radial(cx - 1.2, cy - 1.5, 0.3, cx, cy, 4);
        cairo_pattern_add_color_stop_rgb(lamp, 0, 1, 0.9, 0.85);
        cairo_pattern_add_color_stop_rgb(lamp, 0.5, kMineLamp.r, kMineLamp.g, kMineLamp.b);
        cairo_pattern_add_color_stop_rgb(lamp, 1, 0.6, 0.08, 0.08);
        cairo_set_source(cr, lamp);
        cairo_pattern_destroy(lamp);
        cairo_fill(cr);
    });
}

constexpr int kTurretFrames = 41;

// Frame n (1..40) shows the turret aimed at (n + 0.5) steps of 360/41 degrees, counter-
// clockwise from the right with screen up at 90; frame 41 covers the first step.
double TurretAngle(int frame) {
    const double step = 2 * kPi / kTurretFrames;
    return frame == kTurretFrames ? 0.5 * step : (frame + 0.5) * step;
}

}  // namespace

void DrawTurretBase(cairo_t* cr) {
    using namespace palette;
    const double c = 58;
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4 + kPi / 8;
        cairo_line_to(cr, c + std::cos(a) * 40, c + std::sin(a) * 40);
    }
    cairo_close_path(cr);
    SetLitGradient(cr, c - 40, c - 40, c + 40, c + 40, kMetalLight, kMetalMid, kMetalDark);
    FillWithOutline(cr, Scale(kMetalDark, 0.5), 1.2);
    // A bevelled inner plate and bolts.
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4 + kPi / 8;
        cairo_line_to(cr, c + std::cos(a) * 33, c + std::sin(a) * 33);
    }
    cairo_close_path(cr);
    SetLitGradient(cr, c + 33, c + 33, c - 33, c - 33, kMetalMid, kMetalMid, kMetalDark);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        double x = c + std::cos(a) * 36.5, y = c + std::sin(a) * 36.5;
        cairo_arc(cr, x, y, 1.6, 0, 2 * kPi);
        SetColour(cr, kMetalDark);
        cairo_fill(cr);
        cairo_rectangle(cr, std::floor(x) - 1, std::floor(y) - 1, 1, 1);
        SetColour(cr, kMetalLight);
        cairo_fill(cr);
    }
    // Warning lights: the magenta of its photons.
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2 + kPi / 4;
        cairo_arc(cr, c + std::cos(a) * 27, c + std::sin(a) * 27, 2.5, 0, 2 * kPi);
        SetColour(cr, kPhoton);
        FillWithOutline(cr, Scale(kPhoton, 0.4));
    }
}

void DrawTurretHead(cairo_t* cr, double angle) {
    using namespace palette;
    const double c = 58;
    const Rgb outline = Scale(kMetalDark, 0.5);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, -angle);  // screen y points down, the aim turns counter-clockwise
    // Barrel along +x, its muzzle short of where the photon appears (64 px out).
    RoundedRect(cr, 8, -5, 43, 10, 2);
    cairo_pattern_t* barrel = cairo_pattern_create_linear(0, -5, 0, 5);
    cairo_pattern_add_color_stop_rgb(barrel, 0, kMetalLight.r, kMetalLight.g, kMetalLight.b);
    cairo_pattern_add_color_stop_rgb(barrel, 0.5, kMetalMid.r, kMetalMid.g, kMetalMid.b);
    cairo_pattern_add_color_stop_rgb(barrel, 1, kMetalDark.r, kMetalDark.g, kMetalDark.b);
    cairo_set_source(cr, barrel);
    cairo_pattern_destroy(barrel);
    FillWithOutline(cr, outline);
    cairo_rectangle(cr, 46, -6.5, 8, 13);
    SetColour(cr, kMetalMid);
    FillWithOutline(cr, outline);
    cairo_rectangle(cr, 52, -2.5, 2, 5);
    SetColour(cr, kPhoton);
    cairo_fill(cr);
    cairo_restore(cr);
    // The dome stays lit from the top left whichever way it turns.
    cairo_arc(cr, c, c, 19, 0, 2 * kPi);
    cairo_pattern_t* dome = cairo_pattern_create_radial(c - 7, c - 8, 2, c, c, 20);
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.85, 0.88, 0.92);
    cairo_pattern_add_color_stop_rgb(dome, 0.45, kMetalLight.r, kMetalLight.g, kMetalLight.b);
    cairo_pattern_add_color_stop_rgb(dome, 1, kMetalDark.r, kMetalDark.g, kMetalDark.b);
    cairo_set_source(cr, dome);
    cairo_pattern_destroy(dome);
    FillWithOutline(cr, outline, 1.2);
    // The sensor eye looks along the barrel.
    double ex = c + std::cos(angle) * 9, ey = c - std::sin(angle) * 9;
    cairo_arc(cr, ex, ey, 4, 0, 2 * kPi);
    SetColour(cr, Scale(kPhoton, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, ex, ey, 2.5, 0, 2 * kPi);
    SetColour(cr, kPhoton);
    cairo_fill(cr);
}

namespace {

// Each frame's barrel must reach out along its own angle and nowhere else.
std::string BarrelsPointRight(const Pixels565& p) {
    for (int f = 0; f < kTurretFrames; ++f) {
        const double a = TurretAngle(f + 1);
        const int left = (f % 7) * 116, top = (f / 7) * 116;
        auto at = [&](double d) {
            return p.At(left + static_cast<int>(58 + std::cos(a) * d),
                        top + static_cast<int>(58 - std::sin(a) * d));
        };
        if (at(48) == 0 || at(-48) != 0) {
            return "frame " + std::to_string(f + 1) + " does not aim its barrel at its angle";
        }
    }
    return {};
}

void DrawPhotonTurret(Sheet& sheet) {
    for (int f = 0; f < kTurretFrames; ++f) {
        sheet.InFrame(f, [&](cairo_t* cr) {
            DrawTurretBase(cr);
            DrawTurretHead(cr, TurretAngle(f + 1));
        });
    }
}

// A ball of light with a white core and a magenta glow whose flares turn through the loop.
Rgba PhotonPixel(double x, double y, double phase, double fade) {
    double r = std::hypot(x, y);
    double a = std::atan2(y, x);
    double flare = 0.5 + 0.5 * std::cos(4 * a + phase) * std::cos(2 * a - 2 * phase);
    double edge = (6.5 + 3.5 * flare) * (1 - 0.35 * fade);
    if (r >= edge) {
        return kClear;
    }
    double k = r / edge;
    Rgb c = Mix(palette::kPhotonCore, palette::kPhoton, Smoothstep(0.15, 0.55, k));
    c = Mix(c, Scale(palette::kPhoton, 0.55), Smoothstep(0.7, 1.0, k));
    return Opaque(Mix(c, Scale(palette::kPhoton, 0.4), fade));
}

void DrawPhoton(Sheet& sheet) {
    for (int f = 0; f < 24; ++f) {
        double phase = 2 * kPi * f / 24;
        sheet.Shade(f, [&](double x, double y) { return PhotonPixel(x - 14, y - 14, phase, 0); });
    }
}

// Seven frames at 40 ms: the photon bursts into a ring of sparks that dims away.
void DrawPhotonFade(Sheet& sheet) {
    for (int f = 0; f < 7; ++f) {
        const double t = f / 6.0;
        sheet.Shade(f, [&](double x, double y) {
            double dx = x - 11.5, dy = y - 12, r = std::hypot(dx, dy);
            double ring = 3 + t * 7.5;
            double width = 2.2 - t * 1.2;
            double a = std::atan2(dy, dx);
            double gaps = 0.5 + 0.5 * std::cos(8 * a + t * 3);
            if (std::fabs(r - ring) > width || gaps < t * 0.8) {
                if (r < (1 - t) * 4) {
                    return Opaque(Mix(palette::kPhotonCore, palette::kPhoton, t));
                }
                return kClear;
            }
            return Opaque(
                Scale(Mix(palette::kPhotonCore, palette::kPhoton, 0.4 + 0.6 * t), 1 - 0.55 * t));
        });
    }
}

constexpr int kBlackHoleFrames = 51;  // rows 1-6 with 8, row 7 with 3

}  // namespace

Rgba BlackHolePixel(const Noise& noise, double dx, double dy, double turn) {
    double r = std::hypot(dx, dy);
    if (r < 17) {
        return Opaque({0, 0, 0});
    }
    if (r >= 69) {
        return kClear;
    }
    double a = std::atan2(dy, dx) - turn;
    double wound = a + 2.6 * std::log(r / 17);  // arms wind tighter toward the core
    double arms = 0.5 + 0.5 * std::cos(3 * wound);
    double n = noise.Fbm(std::cos(a) * r * 0.05, std::sin(a) * r * 0.05, 0.5, 3);
    double fall = 1 - (r - 17) / 52;  // brighter near the core
    double v = arms * 0.75 + n * 0.45 + fall * 0.55 - 0.45;
    if (r < 22) {
        v = std::max(v, 0.9);  // the bright lip where matter falls in
    }
    if (v < 0.2) {
        return kClear;
    }
    Rgb c = Mix(Scale(palette::kSwirlDeep, 0.75), palette::kSwirlBright, Smoothstep(0.25, 0.95, v));
    // White flecks on the rim of the disc, where the matter is hottest.
    double fleck = noise.Simplex(std::cos(a) * r * 0.4, std::sin(a) * r * 0.4, 3.0);
    if (r < 22 || (fleck > 0.62 && v > 0.5)) {
        c = Mix(c, Hex(0xFFFFFF), r < 22 ? Smoothstep(22, 18, r) * 0.9 : 0.85);
    }
    return Opaque(c);
}

namespace {

// The accretion swirl: spiral arms wound round an exactly black core, turning a full
// turn over the loop. On its green key black is opaque and hides the stars behind.
void DrawBlackHole(Sheet& sheet) {
    Noise noise(kBlackHoleSeed);
    for (int f = 0; f < kBlackHoleFrames; ++f) {
        const double turn = 2 * kPi * f / kBlackHoleFrames;
        sheet.Shade(
            f, [&](double x, double y) { return BlackHolePixel(noise, x - 70, y - 70, turn); });
    }
}

}  // namespace

void AddHazardPictures(Catalogue& catalogue) {
    catalogue.Add("DEADMINE", DrawDeadmine);
    PictureSpec& turret = catalogue.Add("PHOTONTURRET", DrawPhotonTurret);
    turret.usedFrames = kTurretFrames;
    turret.verify = BarrelsPointRight;
    catalogue.Add("PHOTON", DrawPhoton).usedFrames = 24;
    catalogue.Add("PHOTONDIE", DrawPhotonFade).usedFrames = 7;
    catalogue.Add("BLACKHOLE", DrawBlackHole).usedFrames = kBlackHoleFrames;
}
