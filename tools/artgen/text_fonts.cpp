// The four text fonts: 94 glyphs from "!" to "~" in one row, one cell each, drawn by the
// game side by side with no space between cells (16 pixels a character, 10 for the small
// font's 9-pixel cells). Each glyph fills its cell: the body of the letter in a vertical
// gradient, a dark outline round it and a drop shadow below and to the right, all within
// the cell, so a line reads as words over the starfield, a belt or an explosion. The
// bodies come from DejaVu Sans Mono Bold, but for the small font's glyphs drawn by hand
// (small_glyphs.cpp) where its hinting at that cell loses their shapes.
#include <cairo.h>

#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "canvas.h"
#include "families.h"
#include "shapes.h"
#include "small_glyphs.h"

namespace {

using namespace palette;

struct TextLook {
    double size;      // DejaVu Sans Mono Bold, pixels
    double stretch;   // the glyphs widened by this, narrowed where one would not fit
    double baseline;  // from the top of the cell
    Rgb top, bottom;  // the body's gradient, from the top of a capital to the baseline
    Rgb shadow;       // one pixel below and to the right of the body and its outline
    bool outlined;    // a dark ring round the body
    std::span<const DrawnGlyph> drawn = {};  // glyphs drawn by hand in place of the font's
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

// The letter's body drawn by hand, row by row from the top of its room.
CellMask DrawnBody(const DrawnGlyph& glyph, const TextLook& look) {
    const BodyRoom room = RoomOf(look);
    CellMask body{look.cellWidth, look.cellHeight,
                  std::vector<uint8_t>(static_cast<size_t>(look.cellWidth) * look.cellHeight)};
    for (int row = 0;
         row < static_cast<int>(std::size(glyph.rows)) && room.top + row <= room.bottom; ++row) {
        const char* cols = glyph.rows[row] ? glyph.rows[row] : "";
        for (int col = 0; cols[col] != '\0' && room.left + col <= room.right; ++col) {
            body.set[(room.top + row) * look.cellWidth + room.left + col] = cols[col] == '#';
        }
    }
    return body;
}

// The letter's body: drawn by hand where the look has the glyph, else the font's shape,
// centred in its room on the baseline.
CellMask GlyphBody(char c, const TextLook& look) {
    for (const DrawnGlyph& glyph : look.drawn) {
        if (glyph.c == c) {
            return DrawnBody(glyph, look);
        }
    }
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

// Pairs that small type loses first: a hook, a serif, a tail, a dot or a diagonal is all
// that tells them apart.
constexpr const char* kLookAlikes[] = {"ft", "MH", "MN", "HN", "MW", "Il", "I1", "l1",
                                       "I|", "l|", "1|", "il", "ij", "0O", "OQ", "0Q",
                                       "OD", "0D", "17", "5S", "2Z", "6G", "uv", "vy"};

// The fewest pixels in which two such glyphs' bodies may differ, laid one on the other as
// they sit in their cells or a pixel off in any direction (a shape one pixel over reads
// the same in a line). Seven is more than one stroke end of the small font (2 by 2
// pixels) and the odd pixel beside it: the pairs a player could not tell apart in its
// hinted letters differed in 1 to 6 ("0" and "O" 1, "I" and "1" 2, "f" and "t" 4, "l" and
// "1" 5, "M" and "H" 6), the same pairs in the large fonts, which read apart, in 7 ("O"
// and "Q") and from 12 up.
constexpr int kLookAlikeMinimum = 7;

// The font's pairs too alike to tell apart, or an empty string. A glyph's body is the
// pixels nearer in brightness to the letter's colour than to its shadow's.
std::string LookAlikeFault(const TextLook& look, uint16_t key, const Pixels565& p) {
    const double letter = Luma(look.top), shadow = Luma(look.shadow);
    auto body = [&](char c, int x, int y) {
        if (x < 0 || y < 0 || x >= look.cellWidth || y >= look.cellHeight) {
            return false;
        }
        const uint16_t word = p.At((c - '!') * look.cellWidth + x, y);
        return word != key && std::abs(Luma(word) - letter) < std::abs(Luma(word) - shadow);
    };
    std::string alike;
    for (const char* pair : kLookAlikes) {
        int fewest = look.cellWidth * look.cellHeight;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                int differ = 0;
                for (int y = -1; y <= look.cellHeight; ++y) {
                    for (int x = -1; x <= look.cellWidth; ++x) {
                        differ += body(pair[0], x, y) != body(pair[1], x - dx, y - dy);
                    }
                }
                fewest = std::min(fewest, differ);
            }
        }
        if (fewest < kLookAlikeMinimum) {
            alike += std::string(alike.empty() ? "" : ", ") + pair + " " + std::to_string(fewest);
        }
    }
    if (alike.empty()) {
        return {};
    }
    return "glyphs too alike to tell apart (the pixels in which they differ, fewer than " +
           std::to_string(kLookAlikeMinimum) + "): " + alike;
}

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
    const std::span<const DrawnGlyph> drawn = SmallDrawnGlyphs();
    const TextLook small{12, 1.0, 10, kFontSmall, smallLow, kDarkest, true, drawn};
    const TextLook smallYellow{12, 1.0, 10, kAccent, yellowLow, kDarkest, true, drawn};
    auto add = [&](const char* name, TextLook look) {
        PictureSpec& spec = catalogue.Add(name, nullptr);
        look.cellWidth = spec.frameWidth;
        look.cellHeight = spec.frameHeight;
        spec.draw = [look](Sheet& sheet) { DrawTextGlyphs(sheet, look); };
        const uint16_t key = KeyWord(spec.key);
        Check glyphs = [look, key](const Pixels565& p) { return GlyphCheck(look, key, p).Fault(); };
        Check alike = [look, key](const Pixels565& p) { return LookAlikeFault(look, key, p); };
        spec.verify = Both(glyphs, alike);
    };
    add("TEXT", text);
    add("TEXTY", yellow);
    add("TEXTB", onWhite);
    add("SMALLTEXT", small);
    add("SMALLTEXTB", smallYellow);
}
