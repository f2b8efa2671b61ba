// The four text fonts: 94 glyphs from "!" to "~" in one row, one cell each, drawn by the
// game side by side with no space between cells (16 pixels a character, 10 for the small
// font's 9-pixel cells). Each glyph fills its cell: the body of the letter in a vertical
// gradient, a dark outline round it and a drop shadow below and to the right, all within
// the cell, so a line reads as words over the starfield, a belt or an explosion.
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "families.h"
#include "shapes.h"

namespace {

using namespace palette;

struct TextLook {
    double size;        // DejaVu Sans Mono Bold, pixels
    double stretch;     // the glyphs widened by this, narrowed where one would not fit
    double baseline;    // from the top of the cell
    Rgb top, bottom;    // the body's gradient, from the top of a capital to the baseline
    Rgb shadow;         // one pixel below and to the right of the body and its outline
    bool outlined;      // a dark ring round the body
    int cellWidth = 0;  // the game's cell for the font (render/picture_table.h)
    int cellHeight = 0;
};

constexpr Rgb kOutline = Hex(0x0C1420);  // dark navy: off the black key, darker than any sky

// The cell's pixels, 1 where a part of the glyph lies.
struct CellMask {
    int width, height;
    std::vector<uint8_t> set;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && set[y * width + x];
    }
};

// The body's room in the cell: a free column and row all round for the outline, and one
// more on the right and at the bottom for the shadow (a font without the outline keeps
// the same room, so its letters have the same shapes).
struct BodyRoom {
    int left, top, right, bottom;  // inclusive
};

BodyRoom RoomOf(const TextLook& look) {
    return {1, 1, look.cellWidth - 3, look.cellHeight - 3};
}

void SelectGlyphFont(cairo_t* cr, const TextLook& look, double stretch) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, look.size * stretch, look.size);
    cairo_set_font_matrix(cr, &m);
    cairo_font_options_t* o = cairo_font_options_create();
    // Whole pixels, from the font's own hinting: even strokes at these sizes, where the
    // edge of an anti-aliased glyph cut at half cover came out blotchy.
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// The letter's body: the glyph's shape, centred in its room on the baseline.
CellMask GlyphBody(char c, const TextLook& look) {
    const BodyRoom room = RoomOf(look);
    const int roomWidth = room.right - room.left + 1;
    const std::string glyph(1, c);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, look.cellWidth, look.cellHeight);
    cairo_t* cr = cairo_create(surface);
    double stretch = look.stretch;
    cairo_text_extents_t e;
    SelectGlyphFont(cr, look, stretch);
    cairo_text_extents(cr, glyph.c_str(), &e);
    if (e.width > roomWidth - 0.4) {
        stretch *= (roomWidth - 0.4) / e.width;
        SelectGlyphFont(cr, look, stretch);
        cairo_text_extents(cr, glyph.c_str(), &e);
    }
    const double x = std::round(room.left + (roomWidth - e.width) / 2 - e.x_bearing);
    cairo_move_to(cr, x, look.baseline);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_show_text(cr, glyph.c_str());
    cairo_surface_flush(surface);
    CellMask body{look.cellWidth, look.cellHeight,
                  std::vector<uint8_t>(static_cast<size_t>(look.cellWidth) * look.cellHeight)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = room.top; y <= room.bottom; ++y) {
        for (int x = room.left; x <= room.right; ++x) {
            body.set[y * look.cellWidth + x] = data[y * stride + x] != 0;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return body;
}

// The ring of pixels touching the body, corners included.
CellMask Ring(const CellMask& body) {
    CellMask ring{body.width, body.height, std::vector<uint8_t>(body.set.size())};
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    near = near || body.At(x + dx, y + dy);
                }
            }
            ring.set[y * body.width + x] = near && !body.At(x, y);
        }
    }
    return ring;
}

void DrawTextGlyphs(Sheet& sheet, const TextLook& look) {
    const double capTop = look.baseline - 0.73 * look.size;
    for (int i = 0; i < sheet.Frames(); ++i) {
        const CellMask body = GlyphBody(static_cast<char>('!' + i), look);
        const CellMask ring = Ring(body);
        const int left = sheet.CellLeft(i), top = sheet.CellTop(i);
        for (int y = 0; y < look.cellHeight; ++y) {
            for (int x = 0; x < look.cellWidth; ++x) {
                const bool inner = body.At(x, y) || (look.outlined && ring.At(x, y));
                const bool dropped =
                    body.At(x - 1, y - 1) || (look.outlined && ring.At(x - 1, y - 1));
                if (body.At(x, y)) {
                    const double t =
                        std::clamp((y + 0.5 - capTop) / (look.baseline - capTop), 0.0, 1.0);
                    sheet.SetPixel(left + x, top + y, Opaque(Mix(look.top, look.bottom, t)));
                } else if (inner) {
                    sheet.SetPixel(left + x, top + y, Opaque(kOutline));
                } else if (dropped) {
                    sheet.SetPixel(left + x, top + y, Opaque(look.shadow));
                }
            }
        }
    }
}

// What a line of the font must show, glyph by glyph: letters as wide as their cells allow
// (the average letter's ink, outline and shadow included, at least 80 % of the cell); and
// in an outlined font, a dark ring round every body pixel, the shadow one step further
// down and right, and bodies lighter at the top than at the baseline.
class GlyphCheck {
public:
    GlyphCheck(const TextLook& look, uint16_t key, const Pixels565& p)
        : look_(look), key_(key), p_(p) {}

    std::string Fault() {
        double ink = 0;
        int letters = 0;
        for (char c = '!'; c <= '~'; ++c) {
            left_ = (c - '!') * look_.cellWidth;
            int first = look_.cellWidth, last = -1;
            for (int y = 0; y < look_.cellHeight; ++y) {
                for (int x = 0; x < look_.cellWidth; ++x) {
                    if (!Opaque(x, y)) {
                        continue;
                    }
                    first = std::min(first, x);
                    last = std::max(last, x);
                    if (look_.outlined && !BodyPixelHolds(x, y)) {
                        return std::string("glyph ") + c + " has a body pixel at " +
                               std::to_string(x) + "," + std::to_string(y) +
                               " without its dark outline and shadow";
                    }
                }
            }
            if (std::isalpha(static_cast<unsigned char>(c))) {
                ink += last - first + 1;
                ++letters;
            }
        }
        const double share = ink / letters / look_.cellWidth;
        if (share < 0.8) {
            return "letters fill " + std::to_string(static_cast<int>(share * 100)) +
                   " % of their cells, not 80 %";
        }
        if (look_.outlined && !(upper_.Mean() > lower_.Mean())) {
            return "glyphs are not lighter at the top";
        }
        return {};
    }

private:
    struct Sum {
        double total = 0;
        int count = 0;
        double Mean() const { return count ? total / count : 0; }
    };
    static constexpr double kDark = 48;  // the brightest an outline or a shadow may be

    bool Opaque(int x, int y) const {
        return x >= 0 && y >= 0 && x < look_.cellWidth && y < look_.cellHeight &&
               p_.At(left_ + x, y) != key_;
    }

    // A dark pixel is outline or shadow; a light one is body, with no clear pixel next to
    // it, corners included (so the glyph's edge is dark all round), and its shadow two
    // steps down and right.
    bool BodyPixelHolds(int x, int y) {
        const double luma = Luma(p_.At(left_ + x, y));
        if (luma <= kDark) {
            return true;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!Opaque(x + dx, y + dy)) {
                    return false;
                }
            }
        }
        (y < look_.baseline - 0.45 * look_.size ? upper_ : lower_).total += luma;
        ++(y < look_.baseline - 0.45 * look_.size ? upper_ : lower_).count;
        return Opaque(x + 2, y + 2);
    }

    const TextLook& look_;
    const uint16_t key_;
    const Pixels565& p_;
    int left_ = 0;
    Sum upper_, lower_;
};

}  // namespace

void AddTextFontPictures(Catalogue& catalogue) {
    const Rgb textLow = Mix(kFontText, kFrame, 0.45);
    const Rgb yellowLow = Mix(kFontYellow, kFireOrange, 0.55);
    const Rgb smallLow = Mix(kFontSmall, kFrame, 0.45);
    const TextLook text{20, 1.3, 17, kFontText, textLow, kDarkest, true};
    const TextLook yellow{20, 1.3, 17, kFontYellow, yellowLow, kDarkest, true};
    // Dark letters on the high-score table's light plate: a soft shadow, no outline.
    const TextLook onWhite{20,   1.3, 17, kFontDark, Mix(kFontDark, kFrame, 0.35), Hex(0xA8C4DA),
                           false};
    const TextLook small{12, 1.0, 10, kFontSmall, smallLow, kDarkest, true};
    const TextLook smallYellow{12, 1.0, 10, kAccent, yellowLow, kDarkest, true};
    auto add = [&](const char* name, TextLook look) {
        PictureSpec& spec = catalogue.Add(name, nullptr);
        look.cellWidth = spec.frameWidth;
        look.cellHeight = spec.frameHeight;
        spec.draw = [look](Sheet& sheet) { DrawTextGlyphs(sheet, look); };
        spec.verify = [look, key = KeyWord(spec.key)](const Pixels565& p) {
            return GlyphCheck(look, key, p).Fault();
        };
    };
    add("TEXT", text);
    add("TEXTY", yellow);
    add("TEXTB", onWhite);
    add("SMALLTEXT", small);
    add("SMALLTEXTB", smallYellow);
}
