// The explosions of rock, mines and turrets: fireballs throwing out burning fragments, each
// centred where the game draws it over the destroyed object.
#include <cmath>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

struct BlastPlan {
    double cx, cy;  // centre in the frame
    double radius;  // full fireball radius
    int frames;     // frames with content; the rest of the grid stays empty
    int fragments;  // rock chunks thrown out
    double chunk;   // chunk size
    uint32_t seed;
    bool blackSmoke;  // green-key sheets may darken smoke to black
};

void DrawChunks(cairo_t* cr, const BlastPlan& plan, double t) {
    Scatter s(plan.seed * 13 + 5);
    for (int i = 0; i < plan.fragments; ++i) {
        double a = s.Range(0, 2 * kPi), speed = s.Range(0.6, 1.05), spin = s.Range(-8, 8);
        double size = plan.chunk * s.Range(0.6, 1.2) * (1 - 0.6 * t);
        double d = plan.radius * 1.05 * speed * (1 - std::pow(1 - t, 1.6));
        cairo_save(cr);
        cairo_translate(cr, plan.cx + std::cos(a) * d, plan.cy + std::sin(a) * d);
        cairo_rotate(cr, spin * t);
        cairo_move_to(cr, -size, -size * 0.6);
        cairo_line_to(cr, size * 0.7, -size);
        cairo_line_to(cr, size, size * 0.5);
        cairo_line_to(cr, -size * 0.4, size);
        cairo_close_path(cr);
        // Chunks glow as they leave and cool to rock.
        Rgb hot = FireColour(0.75 - t);
        Rgb rock = palette::kRockDark;
        SetColour(cr, Mix(hot, rock, Smoothstep(0.1, 0.6, t)));
        FillWithOutline(cr, Scale(palette::kRockDeep, 0.6));
        cairo_restore(cr);
    }
}

std::function<void(Sheet&)> Explosion(BlastPlan plan) {
    return [plan](Sheet& sheet) {
        Noise noise(plan.seed);
        for (int f = 0; f < plan.frames; ++f) {
            const double t = f / (plan.frames - 1.0);
            sheet.InFrame(f, [&](cairo_t* cr) { DrawChunks(cr, plan, std::min(t * 1.15, 1.0)); });
            // The fireball is gone a little before the last frame, which shows last sparks.
            const double fireT = std::min(t / 0.94, 0.985);
            sheet.Shade(f, [&](double x, double y) {
                return BlastPixel(noise, x - plan.cx, y - plan.cy, plan.radius, fireT,
                                  plan.blackSmoke);
            });
        }
    };
}

// The meteor's blast: the head bursts where it was and the fire of its tail above it
// breaks up and burns out.
void DrawMeteorExplosion(Sheet& sheet) {
    Noise noise(61);
    const BlastPlan head{45, 202, 32, 50, 8, 3.5, 61, false};
    for (int f = 0; f < 50; ++f) {
        const double t = f / 49.0;
        sheet.InFrame(f, [&](cairo_t* cr) { DrawChunks(cr, head, std::min(t * 1.2, 1.0)); });
        sheet.Shade(f, [&](double x, double y) {
            Rgba ball = BlastPixel(noise, x - 45, y - 202, 32, std::min(t / 0.95, 0.985), false);
            if (ball.a > 0) {
                return ball;
            }
            // The tail's fire column, ragged and thinning out from its top down.
            const double up = (202 - y) / 200.0;
            if (up < 0 || up > 1) {
                return kClear;
            }
            double n = noise.Fbm(x * 0.09, y * 0.05, t * 3, 3);
            double width = 11 * (1 - up) * (1 - t) + 2;
            double body = 1 - std::fabs(x - 45) / width + 0.6 * n - up * 0.4 - t * 1.3;
            if (body < 0.2) {
                return kClear;
            }
            return Opaque(FireColour(std::clamp(body - up * 0.3, 0.0, 0.9)));
        });
    }
}

}  // namespace

void AddExplosionPictures(Catalogue& catalogue) {
    catalogue.Add("LDEXPLODE", Explosion({75, 75, 66, 52, 14, 5.5, 3, true})).usedFrames = 52;
    // 53 frames: medium debris shows 52 of them, a mine's blast all 53.
    catalogue.Add("MDEXPLODE", Explosion({40, 40, 36, 53, 9, 3.5, 9, true})).usedFrames = 53;
    catalogue.Add("SDEXPLODE", Explosion({12.5, 12.5, 11.5, 51, 4, 1.6, 17, true})).usedFrames = 51;
    catalogue.Add("METEOREXPLODE", DrawMeteorExplosion);
}
