/*
 * Loads every catalogue picture from its BMP, arranges them in rows on a page of fixed width, and
 * writes the page as a PNG with a text list of positions. Placement comes first because the page
 * height is known only after the last picture. Pixels are then stored straight into the surface
 * memory, and cairo draws the labels afterwards. One picture that cannot be loaded ends the run
 * before either output is opened.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "bmp.h"

namespace {

constexpr int kSheetWidth = 2400;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 16;

struct Placed {
    const PictureSpec* spec;
    Pixels565 pixels;
    int x = 0, y = 0;
    int width = 0, height = 0;  // with one-pixel grid lines between frames
};

bool Load(const std::string& path, Pixels565* pixels) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // A file that did not open has neither good nor eof set, so it is refused without decoding.
    return in.good() || in.eof() ? DecodeBmp565(bytes, pixels) : false;
}

uint32_t Argb(uint16_t w) {
    uint32_t r = (w >> 11) & 31, g = (w >> 5) & 63, b = w & 31;
    // Each channel repeats its top bits in the low ones, so full scale stays full: red 31 gives
    // 248 + 7 = 255, and 16 gives 128 + 4 = 132.
    return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Writes to the surface memory behind cairo's back, so the caller must flush before and mark the
// surface dirty after.
void Blit(cairo_surface_t* target, const Placed& p) {
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const PictureSpec& s = *p.spec;
    const uint16_t key = KeyWord(s.key);
    auto put = [&](int x, int y, uint32_t c) {
        reinterpret_cast<uint32_t*>(data + (p.y + y) * stride)[p.x + x] = c;
    };
    // Fill the whole box first; the copy below skips one column or row between frames, and what
    // stays uncovered is the grid.
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            put(x, y, 0xFFB0309Cu);  // grid lines
        }
    }
    for (int y = 0; y < p.pixels.height; ++y) {
        for (int x = 0; x < p.pixels.width; ++x) {
            // A picture may be narrower than its grid. At 89 pixels for a grid of 90 with 9-pixel
            // frames, x = 88 maps to 88, frame 9, and lands in column 97, the last of 98.
            int gx = x * s.GridWidth() / p.pixels.width;  // frame column in grid space
            int dx = x + gx / s.frameWidth;
            int dy = y + y / s.frameHeight;
            uint16_t w = p.pixels.At(x, y);
            // Transparency as a checkerboard: dark under black and green keys, light under
            // the white key, whose pictures are dark.
            const bool odd = ((x / 4 + y / 4) & 1) != 0;
            const uint32_t clear = s.key == Key::kWhite ? (odd ? 0xFFE4E4EAu : 0xFFCCCCD4u)
                                                        : (odd ? 0xFF24242Eu : 0xFF1A1A22u);
            // Compared as the stored 16-bit word, before widening, so only the exact key counts as
            // transparent.
            uint32_t c = w == key ? clear : Argb(w);
            put(dx, dy, c);
        }
    }
}

}  // namespace

bool WriteContactSheet(const Catalogue& catalogue, const std::string& bmpDir,
                       const std::string& pngPath) {
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, shelf = 0;
    for (const PictureSpec& spec : catalogue.Specs()) {
        Placed p{&spec, {}, 0, 0, 0, 0};
        if (!Load(bmpDir + "/" + spec.name + ".bmp", &p.pixels)) {
            std::fprintf(stderr, "contact sheet: cannot read %s.bmp\n", spec.name.c_str());
            return false;
        }
        p.width = p.pixels.width + spec.columns - 1;
        p.height = p.pixels.height + spec.rows - 1;
        // Reserve room for the label as well: SHIP is 77 pixels wide with its grid line, but its
        // box takes 40 + 32 + 110 = 182.
        int boxWidth = std::max<int>(p.width, 40 + 8 * static_cast<int>(spec.name.size()) + 110);
        if (x + boxWidth > kSheetWidth - kMargin) {
            x = kMargin;
            // The finished row was as tall as its tallest picture, so the next one starts below
            // that, its label strip and a margin.
            y += shelf + kLabelHeight + kMargin;
            shelf = 0;
        }
        p.x = x;
        p.y = y + kLabelHeight;
        x += boxWidth + kMargin;
        shelf = std::max(shelf, p.height);
        placed.push_back(std::move(p));
    }
    // The last row never wrapped, so its height is added here.
    const int height = y + shelf + kLabelHeight + kMargin;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.32, 0.34, 0.38);
    cairo_paint(cr);
    cairo_surface_flush(surface);
    for (const Placed& p : placed) {
        Blit(surface, p);
    }
    cairo_surface_mark_dirty(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const Placed& p : placed) {
        const PictureSpec& s = *p.spec;
        char label[160];
        std::snprintf(label, sizeof label, "%s  %dx%d  %dx%d  %s", s.name.c_str(), s.frameWidth,
                      s.frameHeight, s.columns, s.rows,
                      s.key == Key::kBlack   ? "black"
                      : s.key == Key::kGreen ? "green"
                                             : "white");
        // The baseline sits 4 pixels above the picture, inside the strip kept free for it.
        cairo_move_to(cr, p.x, p.y - 4);
        cairo_show_text(cr, label);
    }
    // Where each picture lies on the sheet, for cropping a closer look.
    std::ofstream places(pngPath + ".txt");
    for (const Placed& p : placed) {
        places << p.spec->name << ' ' << p.x << ' ' << p.y << ' ' << p.width << ' ' << p.height
               << '\n';
    }
    cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}
