/*
 * Holds one picture while it is drawn and turns it into 5-6-5 words. Cairo drawing through InFrame
 * and per-pixel painting through Shade and ShadeRect go to the same image, so later calls land on
 * top of earlier ones. The image stores premultiplied colour; PixelAt and SetPixel convert from
 * and to the straight colour the painters use. Finish reads the image without changing it.
 */
#include "canvas.h"

#include <cmath>

namespace {

// Clamped first, since a painter may pass more than 1: 1.15 would round to 293 and wrap to 37 as a
// byte.
uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

Sheet::Sheet(const PictureSpec& spec)
    : spec_(spec), width_(spec.GridWidth()), height_(spec.PixelHeight()) {
    // A new image is fully transparent, so what is never drawn on becomes the key in Finish.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
}

Sheet::~Sheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Sheet::InFrame(int index, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cr_);
    // The clip is set in sheet coordinates, before the origin moves to the frame. cairo_restore
    // lifts it again; otherwise the next frame's clip would meet this one and leave nothing to
    // draw on.
    cairo_rectangle(cr_, CellLeft(index), CellTop(index), spec_.frameWidth, spec_.frameHeight);
    cairo_clip(cr_);
    cairo_translate(cr_, CellLeft(index), CellTop(index));
    draw(cr_);
    cairo_restore(cr_);
}

void Sheet::Shade(int index, const std::function<Rgba(double, double)>& colour) {
    const int left = CellLeft(index);
    const int top = CellTop(index);
    ShadeRect(left, top, spec_.frameWidth, spec_.frameHeight,
              [&](double x, double y) { return colour(x - left, y - top); });
}

void Sheet::ShadeRect(int left, int top, int width, int height,
                      const std::function<Rgba(double, double)>& colour) {
    // Cairo may hold drawing back, so it is flushed before its memory is read, and told of the new
    // pixels at the end.
    cairo_surface_flush(surface_);
    for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x) {
            Rgba c = colour(x + 0.5, y + 0.5);
            if (c.a <= 0) {
                continue;
            }
            Rgba under = PixelAt(x, y);
            double a = std::min(c.a, 1.0);
            // Source over destination: half-transparent over opaque gives alpha 0.5 + 1 * 0.5 = 1
            // and the mean of both colours. Dividing by outA makes the colour straight again.
            double outA = a + under.a * (1 - a);
            Rgba out{0, 0, 0, outA};
            if (outA > 0) {
                out.r = (c.r * a + under.r * under.a * (1 - a)) / outA;
                out.g = (c.g * a + under.g * under.a * (1 - a)) / outA;
                out.b = (c.b * a + under.b * under.a * (1 - a)) / outA;
            }
            SetPixel(x, y, out);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

Rgba Sheet::PixelAt(int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    double a = ((p >> 24) & 0xFF) / 255.0;
    // A clear pixel has no colour to recover, and the division below would be by zero.
    if (a == 0) {
        return kClear;
    }
    return {((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a,
            a};
}

void Sheet::SetPixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    double a = std::clamp(c.a, 0.0, 1.0);
    uint32_t p = (static_cast<uint32_t>(ToByte(a)) << 24) |
                 (static_cast<uint32_t>(ToByte(c.r * a)) << 16) |
                 (static_cast<uint32_t>(ToByte(c.g * a)) << 8) | ToByte(c.b * a);
    reinterpret_cast<uint32_t*>(row)[x] = p;
}

Pixels565 Sheet::Finish(Key key) {
    cairo_surface_flush(surface_);
    const size_t count = static_cast<size_t>(width_) * height_;
    Pixels565 out{width_, height_, std::vector<uint16_t>(count), std::vector<uint8_t>(count)};
    const uint16_t keyWord = KeyWord(key);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const unsigned char* row = cairo_image_surface_get_data(surface_) +
                                       y * cairo_image_surface_get_stride(surface_);
            uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
            uint32_t a = p >> 24;
            uint16_t word = keyWord;
            if (a >= 128) {
                // Un-premultiply, then truncate to 5-6-5 as the game's conversion does.
                uint32_t r = std::min<uint32_t>(255, (((p >> 16) & 0xFF) * 255 + a / 2) / a);
                // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                uint32_t g = std::min<uint32_t>(255, (((p >> 8) & 0xFF) * 255 + a / 2) / a);
                uint32_t b = std::min<uint32_t>(255, ((p & 0xFF) * 255 + a / 2) / a);
                word = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
                // Truncation brings nearby colours together: (7, 3, 7) becomes word 0, the same as
                // pure black.
                if (word == keyWord) {
                    // Lift an opaque pixel off the key: the nearest colour that still shows.
                    word = key == Key::kBlack ? kDarkestGreyWord
                           : key == Key::kGreen
                               ? static_cast<uint16_t>(62 << 5)
                               : static_cast<uint16_t>((30 << 11) | (61 << 5) | 30);
                }
            }
            out.words[static_cast<size_t>(y) * width_ + x] = word;
            out.opaque[static_cast<size_t>(y) * width_ + x] = a >= 128;
        }
    }
    return out;
}
