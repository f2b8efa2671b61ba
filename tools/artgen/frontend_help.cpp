// The help screens: the panel that maps the game screen's elements to the numbered topic
// buttons, and the pictures of the obstacles the pointer hovers over for their texts.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "canvas.h"
#include "families.h"
#include "looks.h"
#include "shapes.h"

namespace {

using namespace palette;

// The play screen as the game draws it, made of the game's own pictures at their places:
// the belts at rest, the first world's surface, a few rocks, the craft and the HUD.
class PlayScreen {
public:
    PlayScreen() {
        AddCraftPictures(pictures_);
        AddPlanetPictures(pictures_);
        AddTextFontPictures(pictures_);
        AddFontPictures(pictures_);
        AddHudPictures(pictures_);
    }

    // The screen, 800x600, on space.
    void Draw(Sheet& screen) const {
        screen.ShadeRect(0, 0, 800, 600, [](double, double) { return Opaque(kSpace); });
        // Stars two pixels square, so that each stays a star at half size.
        Scatter s(801);
        for (int i = 0; i < 90; ++i) {
            const int x = 2 * static_cast<int>(s.Range(30, 370));
            const int y = 2 * static_cast<int>(s.Range(30, 250));
            screen.ShadeRect(x, y, 2, 2, [](double, double) { return Opaque(Hex(0x8090A8)); });
        }
        Frame(screen, "RAD1LEFT", 0, 0, 0);
        Frame(screen, "RAD1RIGHT", 0, 740, 0);
        Rocks(screen);
        Frame(screen, "PLANETSCAPE1", 0, 0, 600 - 94);
        Frame(screen, "SHIP", 0, kCraftX, kCraftY);
        // The HUD, as its indicators draw it at the start of a level.
        Frame(screen, "SCORERECT", 0, 41, 11);
        Text(screen, "TEXT", 16, "score:", 43, 13);
        Text(screen, "DIGITAL", 10, "00000", 141, 18);
        for (int k = 0; k < 3; ++k) {
            Frame(screen, "SHIP", 0, 460 - 40 * k, 10);
        }
        const int parts[5][2] = {{582, 11}, {520, 13}, {514, 22}, {582, 29}, {526, 30}};
        for (int part = 0; part < 5; ++part) {
            Frame(screen, "DAMAGEINDICATOR", part * 3, parts[part][0], parts[part][1]);
        }
        Frame(screen, "SHIP", 0, 550, 10);
        Frame(screen, "ENERGYINDICATOR", 0, 620, 4);
        Frame(screen, "ENERGYRECT", 0, 632, 11);
        Text(screen, "DIGITAL", 10, "0100", 644, 18);
        Frame(screen, "TIMEINDICATOR", 0, 700, 12);
        Frame(screen, "TIMERECT", 0, 718, 11);
        Text(screen, "DIGITAL", 10, "000", 727, 18);
        Frame(screen, "ALTIMETER", 0, 742, 55);
        Frame(screen, "ALTIMETER", 1, 742, 56);
    }

    static constexpr int kCraftX = 362, kCraftY = 280;

private:
    static constexpr Rgb kSpace = Hex(0x04060C);

    const PictureSpec& Spec(const std::string& name) const {
        for (const PictureSpec& spec : pictures_.Specs()) {
            if (spec.name == name) {
                return spec;
            }
        }
        throw std::logic_error("no picture " + name);
    }

    // The picture's grid as drawn, before a narrow one is squeezed to its width.
    const Pixels565& Drawn(const std::string& name) const {
        auto it = drawn_.find(name);
        if (it == drawn_.end()) {
            const PictureSpec& spec = Spec(name);
            Sheet sheet(spec);
            spec.draw(sheet);
            it = drawn_.emplace(name, sheet.Finish(spec.key)).first;
        }
        return it->second;
    }

    // One frame of a picture with its top-left corner at (x, y), its key left out.
    void Frame(Sheet& screen, const std::string& name, int frame, int x, int y) const {
        const PictureSpec& spec = Spec(name);
        const Pixels565& p = Drawn(name);
        const int left = (frame % spec.columns) * spec.frameWidth;
        const int top = (frame / spec.columns) * spec.frameHeight;
        for (int v = 0; v < spec.frameHeight; ++v) {
            for (int u = 0; u < spec.frameWidth; ++u) {
                const uint16_t word = p.At(left + u, top + v);
                if (word != KeyWord(spec.key)) {
                    screen.SetPixel(x + u, y + v, Opaque(ColourOf(word)));
                }
            }
        }
    }

    // A line in one of the fonts, as the game's text and number writers lay it out.
    void Text(Sheet& screen, const std::string& font, int advance, const std::string& text, int x,
              int y) const {
        const char first = font == "DIGITAL" ? '0' : '!';
        for (size_t i = 0; i < text.size(); ++i) {
            Frame(screen, font, text[i] - first, x + advance * static_cast<int>(i), y);
        }
    }

    // Rocks of the three sizes, drawn as the debris pictures draw them.
    static void Rocks(Sheet& screen) {
        struct Piece {
            Rock rock;
            double x, y, angle;
        };
        const Piece pieces[] = {{LargeRock(), 560, 250, 0.5},  {LargeRock(), 190, 380, 2.2},
                                {MediumRock(), 360, 470, 1.4}, {MediumRock(), 620, 400, 4.0},
                                {SmallRock(), 250, 150, 0.3},  {SmallRock(), 470, 390, 3.1},
                                {SmallRock(), 660, 440, 5.0}};
        for (const Piece& piece : pieces) {
            Noise noise(piece.rock.seed);
            const int reach = static_cast<int>(piece.rock.radius * 1.5);
            screen.ShadeRect(static_cast<int>(piece.x) - reach, static_cast<int>(piece.y) - reach,
                             2 * reach, 2 * reach, [&](double x, double y) {
                                 return RockPixel(piece.rock, noise, x - piece.x, y - piece.y,
                                                  piece.angle);
                             });
        }
    }

    Catalogue pictures_;
    mutable std::map<std::string, Pixels565> drawn_;
};

// The screen at half size: each pixel of the panel the mean of the four it stands for.
void HalveInto(Sheet& panel, Sheet& screen) {
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            Rgb sum;
            for (int k = 0; k < 4; ++k) {
                const Rgba c = screen.PixelAt(2 * x + k % 2, 2 * y + k / 2);
                sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
            }
            panel.SetPixel(x, y, Opaque(sum));
        }
    }
}

// A half-size picture of the play screen; numbers 1 to 7 mark the craft, score, lives,
// damage, energy, time and altimeter, matching the topic buttons beside it.
void DrawHelpPanel(Sheet& sheet) {
    PictureSpec screenSpec;
    screenSpec.frameWidth = 800;
    screenSpec.frameHeight = 600;
    Sheet screen(screenSpec);
    PlayScreen().Draw(screen);
    HalveInto(sheet, screen);
    sheet.InFrame(0, [](cairo_t* cr) {
        // Numbered markers with leads to what they name.
        struct Marker {
            double x, y, tx, ty;
        };
        const double craftX = PlayScreen::kCraftX / 2.0 + 9, craftY = PlayScreen::kCraftY / 2.0 + 7;
        const Marker marks[7] = {{160, 185, craftX, craftY + 7},
                                 {58, 40, 58, 18},
                                 {205, 45, 215, 20},
                                 {285, 45, 285, 22},
                                 {327, 45, 327, 19},
                                 {362, 45, 366, 18},
                                 {340, 90, 371, 60}};
        SetFont(cr, 12, Weight::kBold);
        for (int i = 0; i < 7; ++i) {
            const Marker& m = marks[i];
            cairo_move_to(cr, m.x, m.y);
            cairo_line_to(cr, m.tx, m.ty);
            SetColour(cr, kAccent);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_arc(cr, m.x, m.y, 8, 0, 2 * kPi);
            SetColour(cr, kPanel);
            cairo_fill_preserve(cr);
            SetColour(cr, kAccent);
            cairo_stroke(cr);
            CentredText(cr, std::to_string(i + 1), m.x, m.y + 4.5, kText);
        }
        cairo_rectangle(cr, 0.5, 0.5, 399, 299);
        SetColour(cr, kShieldRing);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

// The painter keeps its own copy of the rock, so it stays valid when the caller's local variable
// is gone.
std::function<void(Sheet&)> RockAt(Rock rock, double angle) {
    return [rock, angle](Sheet& sheet) {
        Noise noise(rock.seed);
        // The centre comes from the frame, so one painter serves every rock size: a 42-pixel frame
        // gives 21, a 16-pixel one gives 8.
        const double cx = sheet.FrameWidth() / 2.0, cy = sheet.FrameHeight() / 2.0;
        sheet.Shade(
            0, [&](double x, double y) { return RockPixel(rock, noise, x - cx, y - cy, angle); });
    };
}

// The meteor with its tail above it, squeezed a little into its narrow frame.
void DrawHelpMeteor(Sheet& sheet) {
    const Rock rock = MeteorRock();
    Noise head(rock.seed), tail(kMeteorTailSeed);
    sheet.Shade(0, [&](double x, double y) {
        // The tail's 195 rows squeezed into the 186 above the head's centre.
        Rgba h = MeteorHeadPixel(rock, head, x - 16, y - 196, 0.6);
        // The head wins wherever it has a pixel, and the tail fills in only around it.
        return h.a > 0 ? h : MeteorTailPixel(tail, x - 1, y * 195.0 / 186.0, 0);
    });
}

void DrawHelpTurret(Sheet& sheet) {
    sheet.InFrame(0, [](cairo_t* cr) {
        // Cairo applies these to the drawing in reverse: the turret's centre (58, 58) goes to the
        // origin, is scaled there, then lands on (40, 48). The base's radius of 40 becomes 26.4.
        cairo_translate(cr, 40, 48);
        cairo_scale(cr, 0.66, 0.66);
        cairo_translate(cr, -58, -58);
        DrawTurretBase(cr);
        DrawTurretHead(cr, kPi * 0.3);
    });
}

void DrawHelpBlackHole(Sheet& sheet) {
    Noise noise(kBlackHoleSeed);
    sheet.Shade(0, [&](double x, double y) {
        // The factor fits a swirl made for a 140-pixel frame to 142 pixels: 71 from the centre
        // samples 70.
        return BlackHolePixel(noise, (x - 71) * 140 / 142, (y - 71) * 140 / 142, 0);
    });
}

}  // namespace

void AddFrontEndHelpPictures(Catalogue& catalogue) {
    catalogue.Add("HELPSCREEN", DrawHelpPanel);
    catalogue.Add("HELPLD", RockAt(LargeRock(), 0.4)).width = 88;
    Rock medium = MediumRock();
    medium.radius = 16.5;
    catalogue.Add("HELPMD", RockAt(medium, 1.1));
    Rock small = SmallRock();
    small.radius = 6.5;
    catalogue.Add("HELPSD", RockAt(small, 2.0));
    catalogue.Add("HELPM", DrawHelpMeteor);
    catalogue.Add("HELPPT", DrawHelpTurret);
    catalogue.Add("HELPBH", DrawHelpBlackHole);
}
